/*
 * Produces a reverberation tail one frame at a time. Each input waits in a predelay ring, then
 * feeds its side's parallel combs, whose sum runs through the allpasses in turn. All delay lines
 * keep their contents between calls, so frames must arrive in order, and the tail comes out only
 * while the caller keeps feeding frames, silent ones included, after the sound has ended.
 */
#include "tools/assetgen/sound/dsp/StereoReverb.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/assetgen/sound/SoundBuffer.h"

namespace assetgen::sound {

namespace {

// Delays in frames at 48 kHz, mutually prime so that the combs' echoes never line up into a
// flutter: combs between 25 and 37 ms, allpasses between 5 and 12 ms.
constexpr std::array<std::size_t, 8> COMB_LENGTHS = {1213, 1301, 1381, 1459, 1531, 1613, 1697, 1777};
constexpr std::array<std::size_t, 4> ALLPASS_LENGTHS = {599, 479, 373, 251};
// Added to every delay on the right, so the first comb is 1213 frames long on the left and 1240 on
// the right.
constexpr std::size_t RIGHT_SPREAD = 27;
// Eight combs summed would be far louder than their input.
constexpr float INPUT_GAIN = 0.02f;
constexpr float ALLPASS_FEEDBACK = 0.5f;

// A decaying tail would otherwise sink into denormal floats, which are very slow to compute.
float Flushed(float value) { return std::fabs(value) < 1e-20f ? 0.0f : value; }

}  // namespace

StereoReverb::DampedComb::DampedComb(std::size_t length, double feedback, double damping)
    : line_(length, 0.0f), feedback_(static_cast<float>(feedback)), damping_(static_cast<float>(damping)) {}

float StereoReverb::DampedComb::Process(float input) {
  // The slot about to be overwritten holds the oldest value, written one full line length ago.
  const float output = line_[position_];
  // This one-pole low-pass sits inside the loop, so treble fades further with every pass. Steady
  // low tones pass it undiminished, so feedback must stay below 1 for the tail to die away.
  memory_ = Flushed(output * (1.0f - damping_) + memory_ * damping_);
  line_[position_] = input + memory_ * feedback_;
  if (++position_ == line_.size()) position_ = 0;
  return output;
}

StereoReverb::Allpass::Allpass(std::size_t length) : line_(length, 0.0f) {}

float StereoReverb::Allpass::Process(float input) {
  const float delayed = line_[position_];
  // Feedback of one half lets the stored echoes shrink with each round.
  line_[position_] = Flushed(input + delayed * ALLPASS_FEEDBACK);
  if (++position_ == line_.size()) position_ = 0;
  return delayed - input;
}

float StereoReverb::Side::Process(float input) {
  float sum = 0.0f;
  for (DampedComb& comb : combs) sum += comb.Process(input * INPUT_GAIN);
  for (Allpass& allpass : allpasses) sum = allpass.Process(sum);
  return sum;
}

StereoReverb::Side StereoReverb::MakeSide(const Settings& settings, std::size_t spread) {
  Side side;
  for (const std::size_t length : COMB_LENGTHS) {
    side.combs.emplace_back(length + spread, settings.roomSize, settings.damping);
  }
  for (const std::size_t length : ALLPASS_LENGTHS) side.allpasses.emplace_back(length + spread);
  return side;
}

// The minimum of one frame keeps the ring index valid, so even a predelay of 0 delays by one
// frame. The right ring copies the left one's size, which relies on the left being declared first.
StereoReverb::StereoReverb(const Settings& settings)
    : predelayLeft_(std::max<std::size_t>(1, SoundBuffer::FramesIn(settings.predelaySeconds)), 0.0f),
      predelayRight_(predelayLeft_.size(), 0.0f),
      left_(MakeSide(settings, 0)),
      right_(MakeSide(settings, RIGHT_SPREAD)) {}

void StereoReverb::Process(float inLeft, float inRight, float& outLeft, float& outRight) {
  const float delayedLeft = predelayLeft_[predelayPosition_];
  const float delayedRight = predelayRight_[predelayPosition_];
  predelayLeft_[predelayPosition_] = inLeft;
  predelayRight_[predelayPosition_] = inRight;
  // One position serves both rings because their sizes are equal.
  if (++predelayPosition_ == predelayLeft_.size()) predelayPosition_ = 0;
  outLeft = left_.Process(delayedLeft);
  outRight = right_.Process(delayedRight);
}

}  // namespace assetgen::sound
