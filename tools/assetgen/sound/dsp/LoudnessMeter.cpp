/*
 * Measures how loud a whole sound seems, as opposed to its peak. WeightedSquares filters each
 * channel and adds the squares frame by frame; IntegratedLufs averages them over overlapping
 * blocks and drops the quiet blocks in two passes. Averages are taken on powers, and decibels
 * serve only for the comparisons and the result.
 */
#include "tools/assetgen/sound/dsp/LoudnessMeter.h"

#include <cmath>
#include <vector>

#include "tools/assetgen/sound/dsp/Biquad.h"

namespace assetgen::sound {

namespace {

constexpr double ABSOLUTE_GATE = -70.0;
constexpr double RELATIVE_GATE = -10.0;

// The head's acoustic effect: a shelf of about +4 dB above 2 kHz.
constexpr Biquad::Coefficients PRE_FILTER = {1.53512485958697, -2.69169618940638, 1.19839281085285,
                                             -1.69065929318241, 0.73248077421585};
// The weighting's low cut near 38 Hz.
constexpr Biquad::Coefficients LOW_CUT = {1.0, -2.0, 1.0, -1.99004745483398, 0.99007225036621};

double LoudnessOf(double meanSquare) { return -0.691 + 10.0 * std::log10(meanSquare); }

std::vector<double> WeightedSquares(const SoundBuffer& sound) {
  std::vector<double> squares(sound.Frames(), 0.0);
  for (int channel = 0; channel < sound.Channels(); ++channel) {
    // Each channel needs fresh filters, or the end of one would ring into the next.
    Biquad shelf(PRE_FILTER);
    Biquad lowCut(LOW_CUT);
    const std::vector<float>& samples = sound.Channel(channel);
    for (std::size_t i = 0; i < samples.size(); ++i) {
      const double weighted = lowCut.Process(shelf.Process(samples[i]));
      // Channels add up without averaging, so the same signal in both reads about 3 dB above mono.
      squares[i] += weighted * weighted;
    }
  }
  return squares;
}

}  // namespace

double LoudnessMeter::IntegratedLufs(const SoundBuffer& sound) {
  const std::vector<double> squares = WeightedSquares(sound);
  // A block is 19200 frames and the hop 4800; a remainder too short for a full block is left out.
  const std::size_t block = SoundBuffer::FramesIn(0.4);
  const std::size_t hop = block / 4;

  std::vector<double> blockPowers;
  for (std::size_t start = 0; start + block <= squares.size(); start += hop) {
    double sum = 0.0;
    for (std::size_t i = start; i < start + block; ++i) sum += squares[i];
    const double power = sum / static_cast<double>(block);
    // The first test keeps zero away from the logarithm.
    if (power > 0.0 && LoudnessOf(power) > ABSOLUTE_GATE) blockPowers.push_back(power);
  }
  if (blockPowers.empty()) return ABSOLUTE_GATE;

  double ungated = 0.0;
  for (const double power : blockPowers) ungated += power;
  const double threshold = LoudnessOf(ungated / static_cast<double>(blockPowers.size())) + RELATIVE_GATE;

  double gatedSum = 0.0;
  std::size_t gatedCount = 0;
  for (const double power : blockPowers) {
    if (LoudnessOf(power) > threshold) {
      gatedSum += power;
      ++gatedCount;
    }
  }
  // The count cannot be zero: the loudest block is at least the mean, which lies 10 above the
  // threshold.
  return LoudnessOf(gatedSum / static_cast<double>(gatedCount));
}

}  // namespace assetgen::sound
