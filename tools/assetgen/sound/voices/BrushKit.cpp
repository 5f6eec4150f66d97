/*
 * Synthesises single drum hits as mono sample buffers, each call building its sound from nothing
 * and keeping no state between calls. Apart from the kick, a hit is white noise from the caller's
 * seed, run through filters, shaped by an envelope and scaled by velocity. The caller places the
 * result in time and in the stereo field.
 */
#include "tools/assetgen/sound/voices/BrushKit.h"

#include <cmath>

#include "tools/assetgen/sound/SoundBuffer.h"
#include "tools/assetgen/sound/dsp/Biquad.h"
#include "tools/assetgen/sound/dsp/Envelope.h"
#include "tools/assetgen/sound/dsp/NoiseSource.h"
#include "tools/assetgen/sound/effects/Thump.h"

namespace assetgen::sound {

namespace {

double TimeOf(std::size_t frame) { return static_cast<double>(frame) / SoundBuffer::SAMPLE_RATE; }

}  // namespace

std::vector<float> BrushKit::Kick(double velocity) const {
  // Velocity scales the finished thump, so a softer kick has the same pitch drop and length, only
  // less level.
  std::vector<float> out = Thump::Render({95.0, 48.0, 0.035, 0.11});
  for (float& sample : out) sample *= static_cast<float>(velocity);
  return out;
}

std::vector<float> BrushKit::Slap(double velocity, std::uint64_t seed) const {
  NoiseSource noise(seed);
  Biquad wires(Biquad::Coefficients::BandPass(3200.0, 0.6));
  Biquad head(Biquad::Coefficients::BandPass(900.0, 1.2));
  std::vector<float> out(SoundBuffer::FramesIn(0.28));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    // One noise sample feeds both filters, so the bright hiss and the shorter, lower thud come
    // from the same stroke.
    const float white = noise.White();
    const double hiss = wires.Process(white) * Envelope::Struck(t, 0.004, 0.09);
    const double thud = head.Process(white) * Envelope::Struck(t, 0.002, 0.03);
    out[i] = static_cast<float>(velocity * (hiss + 0.8 * thud));
  }
  // The buffer stops at 0.28 s whatever level the decay has reached; the fade keeps that cut from
  // clicking.
  Envelope::FadeOutEnd(out, 0.05);
  return out;
}

std::vector<float> BrushKit::Sweep(double seconds, double velocity, std::uint64_t seed) const {
  NoiseSource noise(seed);
  Biquad bristles(Biquad::Coefficients::BandPass(4200.0, 0.8));
  Biquad soften(Biquad::Coefficients::LowPass(7000.0, 0.7));
  std::vector<float> out(SoundBuffer::FramesIn(seconds));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    // The swell is given the full buffer length, with its turning point 60% of the way through.
    out[i] = static_cast<float>(velocity * Envelope::Swell(t, 0.6 * seconds, seconds) *
                                soften.Process(bristles.Process(noise.White())));
  }
  return out;
}

std::vector<float> BrushKit::Tick(double velocity, std::uint64_t seed) const {
  NoiseSource noise(seed);
  Biquad tip(Biquad::Coefficients::HighPass(6000.0, 0.7));
  std::vector<float> out(SoundBuffer::FramesIn(0.09));
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] =
        static_cast<float>(velocity * Envelope::Struck(TimeOf(i), 0.001, 0.018) * tip.Process(noise.White()));
  }
  Envelope::FadeOutEnd(out, 0.02);
  return out;
}

}  // namespace assetgen::sound
