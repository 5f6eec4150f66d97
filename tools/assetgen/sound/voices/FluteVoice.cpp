/*
 * Renders one flute note as mono samples: a sine with two weak harmonics plus filtered breath
 * noise, under a held envelope. The note's seed drives both the breath and the vibrato's starting
 * point, so the same note renders the same way again.
 */
#include "tools/assetgen/sound/voices/FluteVoice.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/sound/SoundBuffer.h"
#include "tools/assetgen/sound/dsp/Biquad.h"
#include "tools/assetgen/sound/dsp/Envelope.h"
#include "tools/assetgen/sound/dsp/NoiseSource.h"
#include "tools/assetgen/sound/dsp/SineTable.h"
#include "tools/assetgen/sound/dsp/Tuning.h"

namespace assetgen::sound {

namespace {

constexpr double RELEASE_SECONDS = 0.28;
constexpr double VIBRATO_HERTZ = 4.9;
// About 8 cents at full depth.
constexpr double VIBRATO_DEPTH = 0.0047;

}  // namespace

std::vector<float> FluteVoice::Render(const VoiceNote& note) const {
  NoiseSource noise(note.seed);
  const double hertz = Tuning::MidiToHertz(note.midi);
  Biquad breath(Biquad::Coefficients::BandPass(2.0 * hertz, 1.5));
  const double vibratoPhase = noise.Uniform(0.0, 1.0);

  std::vector<float> out(SoundBuffer::FramesIn(note.holdSeconds + RELEASE_SECONDS));
  // Accumulated sample by sample because the pitch varies; multiplying the changing frequency by t
  // would make the vibrato swing wider the longer the note lasts.
  double phase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / SoundBuffer::SAMPLE_RATE;
    // No vibrato until 0.25 s, half depth at 0.5 s, full from 0.75 s.
    const double vibratoAmount = std::clamp((t - 0.25) / 0.5, 0.0, 1.0);
    const double vibrato =
        1.0 + VIBRATO_DEPTH * vibratoAmount * SineTable::At(VIBRATO_HERTZ * t + vibratoPhase);
    phase += hertz * vibrato / SoundBuffer::SAMPLE_RATE;
    const double tone =
        SineTable::At(phase) + 0.18 * SineTable::At(2.0 * phase) + 0.05 * SineTable::At(3.0 * phase);
    // The breath starts at 0.30, is down to about 0.14 after 60 ms and settles at 0.05.
    const double puff = breath.Process(noise.White()) * (0.05 + 0.25 * std::exp(-t / 0.06));
    const double amplitude = Envelope::Held(t, 0.09, note.holdSeconds, RELEASE_SECONDS);
    out[i] = static_cast<float>((0.5 + 0.5 * note.velocity) * amplitude * (tone + puff));
  }
  return out;
}

}  // namespace assetgen::sound
