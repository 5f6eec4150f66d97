/*
 * Collects sounds on two stereo buses of the loop's length, one dry and one feeding the reverb;
 * whatever runs past the end continues at the beginning, so tails carry over the seam.
 */
#include "tools/assetgen/sound/music/LoopTrack.h"

#include <cmath>

#include "tools/assetgen/AssetError.h"
#include "tools/assetgen/sound/dsp/StereoPan.h"

namespace assetgen::sound {

namespace {

// Needs start below the bus length. A sound longer than the loop laps it and adds onto itself.
void AddWrapped(SoundBuffer& bus, const std::vector<float>& sound, std::size_t start, const StereoPan& pan) {
  std::vector<float>& left = bus.Channel(0);
  std::vector<float>& right = bus.Channel(1);
  const std::size_t length = bus.Frames();
  std::size_t frame = start;
  for (const float sample : sound) {
    left[frame] += sample * pan.left;
    right[frame] += sample * pan.right;
    if (++frame == length) frame = 0;
  }
}

}  // namespace

LoopTrack::LoopTrack(double seconds)
    : dry_(SoundBuffer::OfSeconds(2, seconds)), send_(SoundBuffer::OfSeconds(2, seconds)) {
  // An empty loop would make Place take a remainder by zero.
  if (dry_.Frames() == 0) throw AssetError("a loop must last at least one frame");
}

void LoopTrack::Place(const std::vector<float>& sound, double startSeconds, float gain, float pan,
                      float reverbSend) {
  const auto length = static_cast<long long>(Frames());
  const long long frame = std::llround(startSeconds * SoundBuffer::SAMPLE_RATE) % length;
  // The remainder keeps its sign, so a slightly early start counts back from the end: -5 in a loop
  // of 1000 frames becomes 995.
  const auto start = static_cast<std::size_t>(frame < 0 ? frame + length : frame);
  AddWrapped(dry_, sound, start, StereoPan::EqualPower(pan, gain));
  if (reverbSend > 0.0f) AddWrapped(send_, sound, start, StereoPan::EqualPower(pan, gain * reverbSend));
}

}  // namespace assetgen::sound
