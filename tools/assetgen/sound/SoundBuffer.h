#pragma once

#include <cstddef>
#include <vector>

namespace assetgen::sound {

// Float samples, one vector per channel, at the one rate every sound of the game is made at.
class SoundBuffer {
 public:
  static constexpr int SAMPLE_RATE = 48000;

  // One or two channels; anything else throws an AssetError.
  SoundBuffer(int channels, std::size_t frames);
  static SoundBuffer OfSeconds(int channels, double seconds);
  static std::size_t FramesIn(double seconds);

  int Channels() const { return static_cast<int>(channels_.size()); }
  std::size_t Frames() const { return channels_.front().size(); }
  double Seconds() const { return static_cast<double>(Frames()) / SAMPLE_RATE; }
  std::vector<float>& Channel(int index) { return channels_[index]; }
  const std::vector<float>& Channel(int index) const { return channels_[index]; }

  // Adds a mono sound from startFrame on; what runs past the end is dropped. A stereo buffer
  // spreads it with an equal-power pan (-1 left, +1 right), so a centred sound sits 3 dB down
  // in each side and keeps its loudness wherever it is panned.
  void Mix(const std::vector<float>& sound, std::size_t startFrame, float gain, float pan = 0.0f);

  float Peak() const;
  double Rms() const;
  void Scale(float gain);
  // Scales the whole sound so that its highest sample sits at peakDb dBFS; a silent sound stays
  // silent.
  void NormalizePeak(double peakDb);
  // Brings the last seconds down along a half cosine so the sound ends exactly on zero.
  void FadeOutTail(double seconds);

 private:
  std::vector<std::vector<float>> channels_;
};

}  // namespace assetgen::sound
