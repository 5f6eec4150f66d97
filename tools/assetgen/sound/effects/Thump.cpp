/*
 * Renders the knock sample by sample, summing a falling frequency into a phase and shaping the
 * sine with a struck envelope.
 */
#include "tools/assetgen/sound/effects/Thump.h"

#include <cmath>

#include "tools/assetgen/sound/SoundBuffer.h"
#include "tools/assetgen/sound/dsp/Envelope.h"
#include "tools/assetgen/sound/dsp/SineTable.h"

namespace assetgen::sound {

std::vector<float> Thump::Render(const Settings& settings) {
  // Seven time constants: the knock ends about 60 dB down.
  std::vector<float> out(SoundBuffer::FramesIn(7.0 * settings.decaySeconds));
  double phase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / SoundBuffer::SAMPLE_RATE;
    const double hertz =
        settings.endHertz + (settings.startHertz - settings.endHertz) * std::exp(-t / settings.dropSeconds);
    // The phase is counted in cycles and accumulated, because multiplying the current frequency by
    // t would bend the pitch wrongly while it falls.
    phase += hertz / SoundBuffer::SAMPLE_RATE;
    out[i] = static_cast<float>(Envelope::Struck(t, 0.002, settings.decaySeconds) * SineTable::At(phase));
  }
  Envelope::FadeOutEnd(out, settings.decaySeconds);
  return out;
}

}  // namespace assetgen::sound
