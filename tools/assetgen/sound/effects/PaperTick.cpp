#include "tools/assetgen/sound/effects/PaperTick.h"

#include "tools/assetgen/sound/SoundBuffer.h"
#include "tools/assetgen/sound/dsp/Biquad.h"
#include "tools/assetgen/sound/dsp/Envelope.h"
#include "tools/assetgen/sound/dsp/NoiseSource.h"

namespace assetgen::sound {

namespace {

constexpr double RING_Q = 7.0;
// The ring outlasts the crack by this factor.
constexpr double RING_SUSTAIN = 4.0;

}  // namespace

std::vector<float> PaperTick::Render(const Settings& settings, std::uint64_t seed) {
  NoiseSource noise(seed);
  Biquad crispness(Biquad::Coefficients::HighPass(settings.brightHertz, 0.7));
  Biquad ring(Biquad::Coefficients::BandPass(settings.ringHertz, RING_Q));
  // Long enough for the ring to fall by about 70 dB.
  std::vector<float> out(SoundBuffer::FramesIn(8.0 * RING_SUSTAIN * settings.decaySeconds + 0.001));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / SoundBuffer::SAMPLE_RATE;
    const float white = noise.White();
    const double crack = crispness.Process(white) * Envelope::Struck(t, 0.0002, settings.decaySeconds);
    // The resonator's narrow band passes little energy, hence the boost.
    const double body =
        3.0 * ring.Process(white) * Envelope::Struck(t, 0.0002, RING_SUSTAIN * settings.decaySeconds);
    out[i] = static_cast<float>((1.0 - settings.ringAmount) * crack + settings.ringAmount * body);
  }
  Envelope::FadeOutEnd(out, 0.1 * static_cast<double>(out.size()) / SoundBuffer::SAMPLE_RATE);
  return out;
}

}  // namespace assetgen::sound
