/*
 * Computes the coefficients for Biquad's three filter shapes. Each factory takes the cosine and
 * bandwidth term from Prewarp, forms its own numerator over a shared denominator, and lets
 * Normalized divide out a0, which Process assumes to be 1.
 */
#include "tools/assetgen/sound/dsp/Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/assetgen/sound/SoundBuffer.h"

namespace assetgen::sound {

namespace {

struct Prewarped {
  double cosine;
  double alpha;
};

// Sweeps reach past the audible band on purpose; the filter stays stable just below Nyquist.
Prewarped Prewarp(double hertz, double q) {
  // The upper limit is 21600 Hz, so a request for 30000 Hz is tuned to 21600.
  const double limited = std::clamp(hertz, 10.0, 0.45 * SoundBuffer::SAMPLE_RATE);
  const double omega = 2.0 * std::numbers::pi * limited / SoundBuffer::SAMPLE_RATE;
  // A larger q gives a smaller alpha and a narrower resonance; q must not be zero.
  return {std::cos(omega), std::sin(omega) / (2.0 * q)};
}

Biquad::Coefficients Normalized(double b0, double b1, double b2, double a0, double a1, double a2) {
  return {b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0};
}

}  // namespace

Biquad::Coefficients Biquad::Coefficients::LowPass(double hertz, double q) {
  const auto [cosine, alpha] = Prewarp(hertz, q);
  const double b = (1.0 - cosine) / 2.0;
  return Normalized(b, 2.0 * b, b, 1.0 + alpha, -2.0 * cosine, 1.0 - alpha);
}

Biquad::Coefficients Biquad::Coefficients::HighPass(double hertz, double q) {
  const auto [cosine, alpha] = Prewarp(hertz, q);
  const double b = (1.0 + cosine) / 2.0;
  // The numerator sums to zero, which blocks a constant offset completely.
  return Normalized(b, -2.0 * b, b, 1.0 + alpha, -2.0 * cosine, 1.0 - alpha);
}

Biquad::Coefficients Biquad::Coefficients::BandPass(double hertz, double q) {
  const auto [cosine, alpha] = Prewarp(hertz, q);
  return Normalized(alpha, 0.0, -alpha, 1.0 + alpha, -2.0 * cosine, 1.0 - alpha);
}

}  // namespace assetgen::sound
