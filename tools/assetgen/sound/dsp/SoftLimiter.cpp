/*
 * Bends samples above a knee towards a ceiling, each one on its own, with both levels converted
 * from decibels to amplitudes once in the constructor.
 */
#include "tools/assetgen/sound/dsp/SoftLimiter.h"

#include <cmath>

#include "tools/assetgen/AssetError.h"

namespace assetgen::sound {

SoftLimiter::SoftLimiter(double kneeDb, double ceilingDb)
    : knee_(std::pow(10.0, kneeDb / 20.0)), ceiling_(std::pow(10.0, ceilingDb / 20.0)) {
  // Equal levels would make room zero and Process divide by it; the negated test also rejects NaN.
  if (!(knee_ < ceiling_)) throw AssetError("a limiter's knee must lie below its ceiling");
}

float SoftLimiter::Process(float sample) const {
  const double magnitude = std::fabs(sample);
  if (magnitude <= knee_) return sample;
  const double room = ceiling_ - knee_;
  // tanh leaves the knee with slope 1, so the bend has no corner.
  const double bent = knee_ + room * std::tanh((magnitude - knee_) / room);
  // With knee 0.5 and ceiling 1, a sample of -1 becomes about -0.881.
  return static_cast<float>(std::copysign(bent, sample));
}

void SoftLimiter::Apply(SoundBuffer& sound) const {
  for (int channel = 0; channel < sound.Channels(); ++channel) {
    for (float& sample : sound.Channel(channel)) sample = Process(sample);
  }
}

}  // namespace assetgen::sound
