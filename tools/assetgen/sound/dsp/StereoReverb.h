#pragma once

#include <cstddef>
#include <vector>

namespace assetgen::sound {

// A room made of eight damped feedback combs in parallel and four allpasses in series per side.
// The right side's delays are a little longer than the left's, which decorrelates the two tails
// and gives width from a mono send.
class StereoReverb {
 public:
  struct Settings {
    // Comb feedback: 0.7 is a small room, 0.9 a hall.
    double roomSize;
    // 0 keeps the tail bright, 1 darkens it quickly.
    double damping;
    double predelaySeconds;
  };

  explicit StereoReverb(const Settings& settings);

  // One frame in, one frame of pure reverberation out.
  void Process(float inLeft, float inRight, float& outLeft, float& outRight);

 private:
  class DampedComb {
   public:
    DampedComb(std::size_t length, double feedback, double damping);
    float Process(float input);

   private:
    std::vector<float> line_;
    std::size_t position_ = 0;
    float feedback_;
    float damping_;
    float memory_ = 0.0f;
  };

  class Allpass {
   public:
    explicit Allpass(std::size_t length);
    float Process(float input);

   private:
    std::vector<float> line_;
    std::size_t position_ = 0;
  };

  struct Side {
    std::vector<DampedComb> combs;
    std::vector<Allpass> allpasses;
    float Process(float input);
  };

  static Side MakeSide(const Settings& settings, std::size_t spread);

  std::vector<float> predelayLeft_;
  std::vector<float> predelayRight_;
  std::size_t predelayPosition_ = 0;
  Side left_;
  Side right_;
};

}  // namespace assetgen::sound
