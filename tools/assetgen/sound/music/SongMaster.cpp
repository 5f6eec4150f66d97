#include "tools/assetgen/sound/music/SongMaster.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/AssetError.h"
#include "tools/assetgen/sound/dsp/LoudnessMeter.h"
#include "tools/assetgen/sound/dsp/SoftLimiter.h"

namespace assetgen::sound {

namespace {

// Enough for any tail the rooms make to fall far below the noise floor of the encoder.
constexpr double REVERB_RUN_IN_SECONDS = 12.0;

SoundBuffer Reverberate(const SoundBuffer& send, const StereoReverb::Settings& room) {
  StereoReverb reverb(room);
  const std::size_t length = send.Frames();
  const std::size_t runIn = SoundBuffer::FramesIn(REVERB_RUN_IN_SECONDS);
  SoundBuffer wet(2, length);
  float ignoredLeft = 0.0f;
  float ignoredRight = 0.0f;
  // The run-in goes round the loop as many times as it takes and ends on its last frame.
  std::size_t frame = (length - runIn % length) % length;
  for (std::size_t fed = 0; fed < runIn; ++fed) {
    reverb.Process(send.Channel(0)[frame], send.Channel(1)[frame], ignoredLeft, ignoredRight);
    if (++frame == length) frame = 0;
  }
  for (std::size_t i = 0; i < length; ++i) {
    reverb.Process(send.Channel(0)[i], send.Channel(1)[i], wet.Channel(0)[i], wet.Channel(1)[i]);
  }
  return wet;
}

}  // namespace

SoundBuffer SongMaster::Finish(const LoopTrack& track, const Settings& settings) {
  SoundBuffer mix = track.Dry();
  const SoundBuffer wet = Reverberate(track.ReverbSend(), settings.room);
  for (int channel = 0; channel < 2; ++channel) {
    std::vector<float>& out = mix.Channel(channel);
    for (std::size_t i = 0; i < out.size(); ++i) out[i] += settings.reverbReturn * wet.Channel(channel)[i];
  }
  if (mix.Peak() == 0.0f) throw AssetError("a song without a sound in it cannot be levelled");
  const double loudness = LoudnessMeter::IntegratedLufs(mix);
  mix.Scale(static_cast<float>(std::pow(10.0, (settings.loudnessLufs - loudness) / 20.0)));
  SoftLimiter(LIMIT_KNEE_DB, LIMIT_CEILING_DB).Apply(mix);
  return mix;
}

}  // namespace assetgen::sound
