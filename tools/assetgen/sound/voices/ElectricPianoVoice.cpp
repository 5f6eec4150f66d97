#include "tools/assetgen/sound/voices/ElectricPianoVoice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/assetgen/sound/SoundBuffer.h"
#include "tools/assetgen/sound/dsp/Envelope.h"
#include "tools/assetgen/sound/dsp/SineTable.h"
#include "tools/assetgen/sound/dsp/Tuning.h"

namespace assetgen::sound {

namespace {

constexpr double RELEASE_SECONDS = 0.3;
constexpr double TINE_RATIO = 14.0;
constexpr double TREMOLO_HERTZ = 4.6;
constexpr double TREMOLO_DEPTH = 0.07;

}  // namespace

std::vector<float> ElectricPianoVoice::Render(const VoiceNote& note) const {
  const double hertz = Tuning::MidiToHertz(note.midi);
  // 0 at C3, 1 at C6: higher keys are darker and shorter, as on the instrument.
  const double height = std::clamp((note.midi - 48.0) / 36.0, 0.0, 1.0);
  const double decay = 2.4 - 1.4 * height;
  const double barkDepth = note.velocity * (2.0 - 0.8 * height);
  // Keep the strike's sidebands under Nyquist for the top keys.
  const double tineDepth = hertz * TINE_RATIO < 18000.0 ? 2.2 * note.velocity : 0.0;
  const double gain = 0.35 + 0.65 * note.velocity;

  // Exponential falls kept as running products: three calls to exp per sample would double the
  // time this voice takes, and it plays most of the first song's notes.
  const double barkStep = std::exp(-1.0 / (0.45 * SoundBuffer::SAMPLE_RATE));
  const double tineStep = std::exp(-1.0 / (0.012 * SoundBuffer::SAMPLE_RATE));
  const double decayStep = std::exp(-1.0 / (decay * SoundBuffer::SAMPLE_RATE));
  double barkFall = 1.0;
  double tineFall = 1.0;
  double decayFall = 1.0;

  std::vector<float> out(SoundBuffer::FramesIn(note.holdSeconds + RELEASE_SECONDS));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / SoundBuffer::SAMPLE_RATE;
    const double cycles = hertz * t;
    const double bark = barkDepth * barkFall + 0.5;
    const double tine = tineDepth * tineFall;
    const double body = SineTable::At(cycles + bark * SineTable::At(cycles) / (2.0 * std::numbers::pi));
    const double strike =
        SineTable::At(cycles + tine * SineTable::At(TINE_RATIO * cycles) / (2.0 * std::numbers::pi));
    const double tremolo = 1.0 - TREMOLO_DEPTH * (0.5 + 0.5 * SineTable::At(TREMOLO_HERTZ * t));
    const double amplitude = Envelope::Held(t, 0.002, note.holdSeconds, RELEASE_SECONDS) * decayFall;
    out[i] = static_cast<float>(gain * amplitude * tremolo * (0.75 * body + 0.25 * strike));
    barkFall *= barkStep;
    tineFall *= tineStep;
    decayFall *= decayStep;
  }
  return out;
}

}  // namespace assetgen::sound
