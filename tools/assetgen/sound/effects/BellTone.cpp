/*
 * Synthesizes a struck bar by adding four decaying sines. The note number sets the fundamental,
 * each partial multiplies that frequency and shortens the decay by its own factors, and a closing
 * fade removes what is left.
 */
#include "tools/assetgen/sound/effects/BellTone.h"

#include <array>
#include <cmath>

#include "tools/assetgen/sound/SoundBuffer.h"
#include "tools/assetgen/sound/dsp/Envelope.h"
#include "tools/assetgen/sound/dsp/SineTable.h"
#include "tools/assetgen/sound/dsp/Tuning.h"

namespace assetgen::sound {

namespace {

struct Partial {
  double ratio;
  double level;
  // A fraction of the fundamental's decay time: 0.11 dies about nine times sooner.
  double sustain;
};

constexpr std::array<Partial, 4> BAR_PARTIALS = {
    {{1.0, 1.0, 1.0}, {2.756, 0.5, 0.45}, {5.404, 0.25, 0.22}, {8.933, 0.12, 0.11}}};

}  // namespace

std::vector<float> BellTone::Render(const Settings& settings) {
  const double hertz = Tuning::MidiToHertz(settings.midi);
  // Seven time constants: the fundamental ends about 60 dB down.
  std::vector<float> out(SoundBuffer::FramesIn(7.0 * settings.decaySeconds));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / SoundBuffer::SAMPLE_RATE;
    double sum = 0.0;
    for (const Partial& partial : BAR_PARTIALS) {
      const double partialHertz = hertz * partial.ratio;
      // Partials above 21600 Hz are left out, as they could fold back as false tones. For note
      // 100, near 2637 Hz, the top one would be about 23557 Hz.
      if (partialHertz > 0.45 * SoundBuffer::SAMPLE_RATE) continue;
      const double level = partial.ratio == 1.0 ? 1.0 : settings.brightness * partial.level;
      sum += level * SineTable::At(partialHertz * t) *
             Envelope::Struck(t, 0.0008, settings.decaySeconds * partial.sustain);
    }
    // At brightness 1 the levels add up to 1.87, so the sum stays within about 1.12.
    out[i] = static_cast<float>(0.6 * sum);
  }
  Envelope::FadeOutEnd(out, settings.decaySeconds);
  return out;
}

}  // namespace assetgen::sound
