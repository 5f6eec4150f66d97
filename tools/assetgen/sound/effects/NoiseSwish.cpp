#include "tools/assetgen/sound/effects/NoiseSwish.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/sound/SoundBuffer.h"
#include "tools/assetgen/sound/dsp/Biquad.h"
#include "tools/assetgen/sound/dsp/Envelope.h"
#include "tools/assetgen/sound/dsp/NoiseSource.h"

namespace assetgen::sound {

namespace {

// Recomputing the band every 16 frames is smooth to the ear and a sixteenth of the work.
constexpr std::size_t RETUNE_EVERY = 16;
// The flutter is noise smoothed to below about 60 Hz.
constexpr float FLUTTER_SMOOTHING = 0.008f;

}  // namespace

std::vector<float> NoiseSwish::Render(const Settings& settings, std::uint64_t seed) {
  NoiseSource noise(seed);
  NoiseSource flutterNoise(noise.Seed());
  Biquad band(Biquad::Coefficients::BandPass(settings.startHertz, settings.q));
  std::vector<float> out(SoundBuffer::FramesIn(settings.seconds));
  const double ratio = settings.endHertz / settings.startHertz;
  float flutter = 0.0f;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / SoundBuffer::SAMPLE_RATE;
    const double progress = t / settings.seconds;
    if (i % RETUNE_EVERY == 0) {
      band.Retune(
          Biquad::Coefficients::BandPass(settings.startHertz * std::pow(ratio, progress), settings.q));
    }
    flutter += (flutterNoise.White() - flutter) * FLUTTER_SMOOTHING;
    // Smoothed noise has a small spread; scale it back up to about ±1.
    const double roughness = std::max(0.0, 1.0 + settings.grain * 9.0 * flutter);
    const double level = Envelope::Swell(t, settings.peakAt * settings.seconds, settings.seconds);
    out[i] = static_cast<float>(level * roughness * band.Process(noise.White()));
  }
  return out;
}

}  // namespace assetgen::sound
