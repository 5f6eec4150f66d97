#include "tools/assetgen/sound/voices/PluckedStringVoice.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/assetgen/AssetError.h"
#include "tools/assetgen/sound/SoundBuffer.h"
#include "tools/assetgen/sound/dsp/Envelope.h"
#include "tools/assetgen/sound/dsp/NoiseSource.h"
#include "tools/assetgen/sound/dsp/Tuning.h"

namespace assetgen::sound {

namespace {

// The two-point average in the loop delays the circulating sound by half a sample.
constexpr double AVERAGE_DELAY = 0.5;
// Where along the string it is plucked, as a fraction of its length: a pluck off the end
// removes every eighth harmonic or so, which is what separates a harp from a struck wire.
constexpr double PLUCK_POSITION = 0.13;
constexpr double ONSET_SECONDS = 0.0015;
const std::size_t ONSET_FRAMES = SoundBuffer::FramesIn(ONSET_SECONDS);

std::vector<float> Excitation(std::size_t length, double velocity, std::uint64_t seed) {
  NoiseSource noise(seed);
  // Softer plucks are darker: a one-pole smoothing of the noise.
  const float smoothing = static_cast<float>(0.85 - 0.3 * velocity);
  std::vector<float> burst(length);
  float previous = 0.0f;
  for (float& sample : burst) sample = previous = previous * smoothing + noise.White() * (1.0f - smoothing);
  const std::size_t offset = std::max<std::size_t>(1, static_cast<std::size_t>(PLUCK_POSITION * length));
  std::vector<float> plucked(length);
  for (std::size_t i = 0; i < length; ++i) plucked[i] = burst[i] - burst[(i + offset) % length];
  double mean = 0.0;
  for (const float sample : plucked) mean += sample;
  mean /= static_cast<double>(length);
  for (float& sample : plucked) sample = static_cast<float>(sample - mean);
  return plucked;
}

}  // namespace

std::vector<float> PluckedStringVoice::Render(const VoiceNote& note) const {
  const double hertz = Tuning::MidiToHertz(note.midi);
  const double period = SoundBuffer::SAMPLE_RATE / hertz;
  // The allpass is tuned for a fraction between 0.1 and 1.1, where its delay is flattest.
  if (period < 4.0) throw AssetError("a string cannot be tuned as high as note " + std::to_string(note.midi));
  const auto length = static_cast<std::size_t>(std::floor(period - AVERAGE_DELAY - 0.1));
  const double fraction = period - AVERAGE_DELAY - static_cast<double>(length);
  const float allpass = static_cast<float>((1.0 - fraction) / (1.0 + fraction));

  // Seconds to fall 60 dB: long in the bass, short at the top.
  const double ringSeconds = std::clamp(7.0 - 0.09 * (note.midi - 40.0), 1.6, 7.0);
  const float loopGain = static_cast<float>(std::pow(10.0, -3.0 / (hertz * ringSeconds)));

  std::vector<float> line = Excitation(length, note.velocity, note.seed);
  // Rendered until the string is 48 dB down, where the rest of the mix hides the remainder.
  std::vector<float> out(SoundBuffer::FramesIn(std::max(note.holdSeconds, 0.8 * ringSeconds)));
  std::size_t position = 0;
  float previous = 0.0f;
  float allpassIn = 0.0f;
  float allpassOut = 0.0f;
  const float gain = static_cast<float>(0.4 + 0.6 * note.velocity);
  for (float& sample : out) {
    const float current = line[position];
    sample = gain * current;
    const float averaged = 0.5f * (current + previous);
    previous = current;
    allpassOut = allpass * averaged + allpassIn - allpass * allpassOut;
    allpassIn = averaged;
    line[position] = loopGain * allpassOut;
    if (++position == length) position = 0;
  }
  // A fingertip leaves the string over a millisecond or two; the bare burst would click.
  for (std::size_t i = 0; i < std::min(out.size(), ONSET_FRAMES); ++i) {
    out[i] *=
        static_cast<float>(Envelope::Rise(static_cast<double>(i) / SoundBuffer::SAMPLE_RATE, ONSET_SECONDS));
  }
  Envelope::FadeOutEnd(out, 0.15 * ringSeconds);
  return out;
}

}  // namespace assetgen::sound
