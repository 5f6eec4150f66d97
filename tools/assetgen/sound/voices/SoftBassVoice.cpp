/*
 * Computes each sample from its own time alone, as a sine whose phase is bent by the same sine.
 * Velocity raises the overall level and the extra bend at the onset, which then dies away. The
 * seed is not read, so equal notes give equal samples.
 */
#include "tools/assetgen/sound/voices/SoftBassVoice.h"

#include <cmath>
#include <numbers>

#include "tools/assetgen/sound/SoundBuffer.h"
#include "tools/assetgen/sound/dsp/Envelope.h"
#include "tools/assetgen/sound/dsp/SineTable.h"
#include "tools/assetgen/sound/dsp/Tuning.h"

namespace assetgen::sound {

namespace {

constexpr double RELEASE_SECONDS = 0.09;

}  // namespace

std::vector<float> SoftBassVoice::Render(const VoiceNote& note) const {
  const double hertz = Tuning::MidiToHertz(note.midi);
  std::vector<float> out(SoundBuffer::FramesIn(note.holdSeconds + RELEASE_SECONDS));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / SoundBuffer::SAMPLE_RATE;
    const double cycles = hertz * t;
    // At full velocity the depth falls from 1.45 at the onset towards 0.35.
    const double pluck = 0.35 + 1.1 * note.velocity * std::exp(-t / 0.07);
    const double tone = SineTable::At(cycles + pluck * SineTable::At(cycles) / (2.0 * std::numbers::pi));
    const double amplitude =
        Envelope::Held(t, 0.006, note.holdSeconds, RELEASE_SECONDS) * (0.65 + 0.35 * std::exp(-t / 0.35));
    out[i] = static_cast<float>((0.5 + 0.5 * note.velocity) * amplitude * tone);
  }
  return out;
}

}  // namespace assetgen::sound
