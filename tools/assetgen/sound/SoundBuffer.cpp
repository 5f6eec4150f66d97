/*
 * Stores a sound as one float vector per channel and does the arithmetic that builds and levels
 * it. Mono layers are added into a silent buffer with Mix, then NormalizePeak measures the result
 * through Peak and multiplies it through Scale. The loops here count on all channels having the
 * length the constructor gave them, because Frames reads only the first one.
 */
#include "tools/assetgen/sound/SoundBuffer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/assetgen/AssetError.h"
#include "tools/assetgen/sound/dsp/Envelope.h"
#include "tools/assetgen/sound/dsp/StereoPan.h"

namespace assetgen::sound {

SoundBuffer::SoundBuffer(int channels, std::size_t frames) {
  if (channels < 1 || channels > 2) {
    throw AssetError("a sound has one or two channels, not " + std::to_string(channels));
  }
  channels_.assign(static_cast<std::size_t>(channels), std::vector<float>(frames, 0.0f));
}

SoundBuffer SoundBuffer::OfSeconds(int channels, double seconds) {
  return SoundBuffer(channels, FramesIn(seconds));
}

std::size_t SoundBuffer::FramesIn(double seconds) {
  // Negative lengths count as zero, and the rest round to the nearest frame: 0.002 s gives 96.
  return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * SAMPLE_RATE));
}

void SoundBuffer::Mix(const std::vector<float>& sound, std::size_t startFrame, float gain, float pan) {
  // Without this return the unsigned subtraction below would wrap around.
  if (startFrame >= Frames()) return;
  const std::size_t count = std::min(sound.size(), Frames() - startFrame);
  // A mono buffer takes the plain gain and ignores pan.
  const StereoPan split = Channels() == 1 ? StereoPan{gain, 0.0f} : StereoPan::EqualPower(pan, gain);
  for (std::size_t i = 0; i < count; ++i) channels_[0][startFrame + i] += sound[i] * split.left;
  if (Channels() == 1) return;
  for (std::size_t i = 0; i < count; ++i) channels_[1][startFrame + i] += sound[i] * split.right;
}

float SoundBuffer::Peak() const {
  float peak = 0.0f;
  for (const std::vector<float>& channel : channels_) {
    for (const float sample : channel) peak = std::max(peak, std::fabs(sample));
  }
  return peak;
}

double SoundBuffer::Rms() const {
  double sum = 0.0;
  for (const std::vector<float>& channel : channels_) {
    for (const float sample : channel) sum += static_cast<double>(sample) * sample;
  }
  const double count = static_cast<double>(Frames()) * Channels();
  return count > 0 ? std::sqrt(sum / count) : 0.0;
}

void SoundBuffer::Scale(float gain) {
  for (std::vector<float>& channel : channels_) {
    for (float& sample : channel) sample *= gain;
  }
}

void SoundBuffer::NormalizePeak(double peakDb) {
  const float peak = Peak();
  // At -3 dB the target is about 0.708, so a peak of 0.5 is scaled by about 1.416.
  if (peak > 0.0f) Scale(static_cast<float>(std::pow(10.0, peakDb / 20.0) / peak));
}

void SoundBuffer::FadeOutTail(double seconds) {
  for (std::vector<float>& channel : channels_) Envelope::FadeOutEnd(channel, seconds);
}

}  // namespace assetgen::sound
