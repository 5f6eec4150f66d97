/*
 * Renders a gliding sine with a weighted second harmonic, scaled at each sample by an envelope
 * chosen from the blip's shape.
 */
#include "tools/assetgen/sound/effects/ToneBlip.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/sound/SoundBuffer.h"
#include "tools/assetgen/sound/dsp/Envelope.h"
#include "tools/assetgen/sound/dsp/SineTable.h"

namespace assetgen::sound {

namespace {

// Seconds a reversed blip takes to stop; the blip must last longer than this.
constexpr double REVERSED_STOP = 0.008;

double LevelAt(double t, const ToneBlip::Settings& settings) {
  if (settings.shape == ToneBlip::Shape::STRUCK)
    return Envelope::Struck(t, settings.attackSeconds, settings.seconds / 4.0);
  // An exponential rise, then a quick half-cosine stop.
  const double stopAt = settings.seconds - REVERSED_STOP;
  // The clamp holds the rise at 1 once the stop begins. For 0.12 s the level climbs from about
  // 0.02 to 1 at 0.112 s.
  const double rise = std::exp((std::min(t, stopAt) - stopAt) / (settings.seconds / 4.0));
  return rise * Envelope::Held(t, 0.001, stopAt, REVERSED_STOP);
}

}  // namespace

std::vector<float> ToneBlip::Render(const Settings& settings) {
  std::vector<float> out(SoundBuffer::FramesIn(settings.seconds));
  const double ratio = settings.endHertz / settings.startHertz;
  double phase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / SoundBuffer::SAMPLE_RATE;
    // The glide is even in pitch, not in hertz: from 950 to 620 the midpoint is about 767.
    phase += settings.startHertz * std::pow(ratio, t / settings.seconds) / SoundBuffer::SAMPLE_RATE;
    const double tone = SineTable::At(phase) + settings.warmth * SineTable::At(2.0 * phase);
    out[i] = static_cast<float>(LevelAt(t, settings) * tone / (1.0 + settings.warmth));
  }
  Envelope::FadeOutEnd(out, 0.004);
  return out;
}

}  // namespace assetgen::sound
