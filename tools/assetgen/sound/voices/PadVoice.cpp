/*
 * Renders one pad note as mono samples: two detuned saws are summed, low-passed, and shaped by a
 * slow envelope and a slow drift in level. The three starting phases come from the note's seed.
 */
#include "tools/assetgen/sound/voices/PadVoice.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/assetgen/sound/SoundBuffer.h"
#include "tools/assetgen/sound/dsp/Biquad.h"
#include "tools/assetgen/sound/dsp/Envelope.h"
#include "tools/assetgen/sound/dsp/NoiseSource.h"
#include "tools/assetgen/sound/dsp/SineTable.h"
#include "tools/assetgen/sound/dsp/Tuning.h"

namespace assetgen::sound {

namespace {

constexpr double ATTACK_SECONDS = 1.1;
constexpr double RELEASE_SECONDS = 1.6;
constexpr double DETUNE_CENTS = 7.0;

// The correction that removes a saw's alias-producing step: a two-sample polynomial around each
// wrap of the phase.
double StepCorrection(double phase, double increment) {
  // Just after the wrap the correction rises from -1 to 0, and just before it climbs from 0 to 1.
  // Subtracted from a saw that jumps from 1 to -1, it brings both sides of the jump to 0.
  if (phase < increment) {
    const double x = phase / increment;
    return x + x - x * x - 1.0;
  }
  if (phase > 1.0 - increment) {
    const double x = (phase - 1.0) / increment;
    return x * x + x + x + 1.0;
  }
  return 0.0;
}

}  // namespace

std::vector<float> PadVoice::Render(const VoiceNote& note) const {
  NoiseSource noise(note.seed);
  const double hertz = Tuning::MidiToHertz(note.midi);
  // Phase steps in cycles per sample, 7 cents below and above the note, so the saws beat slowly
  // against each other.
  const std::array<double, 2> increments = {
      hertz * std::exp2(-DETUNE_CENTS / 1200.0) / SoundBuffer::SAMPLE_RATE,
      hertz * std::exp2(DETUNE_CENTS / 1200.0) / SoundBuffer::SAMPLE_RATE};
  std::array<double, 2> phases = {noise.Uniform(0.0, 1.0), noise.Uniform(0.0, 1.0)};
  const double breathPhase = noise.Uniform(0.0, 1.0);
  // Four times the pitch, capped at 2000 Hz from 500 Hz upwards; a 220 Hz note is cut at 880 Hz.
  Biquad tone(Biquad::Coefficients::LowPass(std::min(4.0 * hertz, 2000.0), 0.6));

  std::vector<float> out(SoundBuffer::FramesIn(note.holdSeconds + RELEASE_SECONDS));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / SoundBuffer::SAMPLE_RATE;
    double saws = 0.0;
    for (std::size_t s = 0; s < phases.size(); ++s) {
      saws += 2.0 * phases[s] - 1.0 - StepCorrection(phases[s], increments[s]);
      phases[s] += increments[s];
      // One subtraction is enough while the step stays below a whole cycle per sample.
      if (phases[s] >= 1.0) phases[s] -= 1.0;
    }
    const double breathing = 1.0 - 0.12 * (0.5 + 0.5 * SineTable::At(0.23 * t + breathPhase));
    const double amplitude = Envelope::Held(t, ATTACK_SECONDS, note.holdSeconds, RELEASE_SECONDS);
    // The 0.5 offsets the sum of two saws, which can reach 2.
    out[i] = static_cast<float>(0.5 * note.velocity * amplitude * breathing *
                                tone.Process(static_cast<float>(saws)));
  }
  return out;
}

}  // namespace assetgen::sound
