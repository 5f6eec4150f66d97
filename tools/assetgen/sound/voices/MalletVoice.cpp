/*
 * Renders one mallet note as mono samples, summing three decaying sine partials and applying a
 * motor tremolo and a held envelope. The buffer runs past the hold by the damper time, so the
 * release fits inside it.
 */
#include "tools/assetgen/sound/voices/MalletVoice.h"

#include <cmath>

#include "tools/assetgen/sound/SoundBuffer.h"
#include "tools/assetgen/sound/dsp/Envelope.h"
#include "tools/assetgen/sound/dsp/SineTable.h"
#include "tools/assetgen/sound/dsp/Tuning.h"

namespace assetgen::sound {

namespace {

constexpr double DAMPER_SECONDS = 0.25;
constexpr double MOTOR_HERTZ = 5.2;
constexpr double MOTOR_DEPTH = 0.22;

}  // namespace

std::vector<float> MalletVoice::Render(const VoiceNote& note) const {
  const double hertz = Tuning::MidiToHertz(note.midi);
  // Used twice, on the upper partials and on the whole, so they grow with its square and harder
  // notes are brighter as well as louder.
  const double strike = 0.4 + 0.6 * note.velocity;
  std::vector<float> out(SoundBuffer::FramesIn(note.holdSeconds + DAMPER_SECONDS));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / SoundBuffer::SAMPLE_RATE;
    const double cycles = hertz * t;
    const double partials = SineTable::At(cycles) * std::exp(-t / 2.2) +
                            0.22 * strike * SineTable::At(4.0 * cycles) * std::exp(-t / 0.22) +
                            0.06 * strike * SineTable::At(10.0 * cycles) * std::exp(-t / 0.05);
    // Swings between 0.78 and 1, so the tremolo only ever lowers the level.
    const double motor = 1.0 - MOTOR_DEPTH * (0.5 + 0.5 * SineTable::At(MOTOR_HERTZ * t));
    out[i] = static_cast<float>(strike * motor * partials *
                                Envelope::Held(t, 0.0015, note.holdSeconds, DAMPER_SECONDS));
  }
  return out;
}

}  // namespace assetgen::sound
