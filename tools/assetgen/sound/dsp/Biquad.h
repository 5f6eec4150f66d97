#pragma once

namespace assetgen::sound {

// A second-order filter section (transposed direct form II) on float samples. Retune keeps the
// state, so a sweep can change the coefficients every few samples without clicks.
class Biquad {
 public:
  // Normalized so that a0 = 1.
  struct Coefficients {
    double b0, b1, b2, a1, a2;

    static Coefficients LowPass(double hertz, double q);
    static Coefficients HighPass(double hertz, double q);
    // 0 dB at the centre frequency.
    static Coefficients BandPass(double hertz, double q);
  };

  explicit Biquad(const Coefficients& coefficients) : c_(coefficients) {}

  void Retune(const Coefficients& coefficients) { c_ = coefficients; }

  float Process(float x) {
    const double y = c_.b0 * x + z1_;
    z1_ = c_.b1 * x - c_.a1 * y + z2_;
    z2_ = c_.b2 * x - c_.a2 * y;
    return static_cast<float>(y);
  }

 private:
  Coefficients c_;
  double z1_ = 0.0;
  double z2_ = 0.0;
};

}  // namespace assetgen::sound
