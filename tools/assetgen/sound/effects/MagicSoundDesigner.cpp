#include "tools/assetgen/sound/effects/MagicSoundDesigner.h"

#include <array>
#include <cmath>

#include "tools/assetgen/sound/dsp/Biquad.h"
#include "tools/assetgen/sound/dsp/Envelope.h"
#include "tools/assetgen/sound/dsp/NoiseSource.h"
#include "tools/assetgen/sound/dsp/SineTable.h"
#include "tools/assetgen/sound/dsp/StereoReverb.h"
#include "tools/assetgen/sound/dsp/Tuning.h"
#include "tools/assetgen/sound/effects/BellTone.h"

namespace assetgen::sound {

namespace {

// C major pentatonic, the scale that has no wrong note.
constexpr std::array<int, 5> PENTATONIC = {0, 2, 4, 7, 9};

int PentatonicNote(int base, int step) {
  return base + 12 * (step / static_cast<int>(PENTATONIC.size())) + PENTATONIC[step % PENTATONIC.size()];
}

// A small bright room; the sound already holds room for its tail.
void AddRoom(SoundBuffer& sound, float wet) {
  StereoReverb room({0.72, 0.3, 0.008});
  std::vector<float>& left = sound.Channel(0);
  std::vector<float>& right = sound.Channel(1);
  for (std::size_t i = 0; i < sound.Frames(); ++i) {
    float wetLeft = 0.0f;
    float wetRight = 0.0f;
    room.Process(left[i], right[i], wetLeft, wetRight);
    left[i] += wet * wetLeft;
    right[i] += wet * wetRight;
  }
}

// Air that glitters: high noise with a fast flicker, swelling over the given seconds.
std::vector<float> Glitter(double seconds, double peakAt, std::uint64_t seed) {
  NoiseSource noise(seed);
  Biquad air(Biquad::Coefficients::HighPass(6500.0, 0.7));
  std::vector<float> out(SoundBuffer::FramesIn(seconds));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / SoundBuffer::SAMPLE_RATE;
    const double flicker = 0.55 + 0.45 * SineTable::At(13.0 * t);
    out[i] = static_cast<float>(Envelope::Swell(t, peakAt, seconds) * flicker * air.Process(noise.White()));
  }
  return out;
}

}  // namespace

SoundBuffer MagicSoundDesigner::RevealPiles() {
  constexpr std::array<int, 4> NOTES = {84, 88, 91, 96};
  SoundBuffer sound = SoundBuffer::OfSeconds(2, 0.66);
  for (std::size_t i = 0; i < NOTES.size(); ++i) {
    const float pan = -0.45f + 0.3f * static_cast<float>(i);
    // The top note rings longest and a little louder: the arpeggio arrives somewhere.
    const double decay = i + 1 == NOTES.size() ? 0.13 : 0.08;
    sound.Mix(BellTone::Render({static_cast<double>(NOTES[i]), decay, 0.4}), SoundBuffer::FramesIn(0.065 * i),
              i + 1 == NOTES.size() ? 0.9f : 0.75f, pan);
  }
  AddRoom(sound, 0.6f);
  return sound;
}

SoundBuffer MagicSoundDesigner::WandClick() {
  constexpr double FLURRY = 0.26;
  NoiseSource random(0x3A9D0C11);
  SoundBuffer sound = SoundBuffer::OfSeconds(2, 0.45);
  // Pings closer together as the flurry builds: the gaps shrink from 40 ms to 8 ms.
  for (double t = 0.0; t < FLURRY;) {
    const int note = PentatonicNote(96, static_cast<int>(random.Uniform(0.0, 7.0)));
    sound.Mix(BellTone::Render({static_cast<double>(note), random.Uniform(0.03, 0.06), 0.5}),
              SoundBuffer::FramesIn(t), static_cast<float>(random.Uniform(0.35, 0.7)),
              static_cast<float>(random.Uniform(-0.8, 0.8)));
    t += 0.04 - 0.032 * (t / FLURRY);
  }
  // A soft glide up under the pings, from C6 to C7.
  NoiseSource seeds(random.Seed());
  std::vector<float> glide(SoundBuffer::FramesIn(FLURRY + 0.06));
  double phase = 0.0;
  for (std::size_t i = 0; i < glide.size(); ++i) {
    const double t = static_cast<double>(i) / SoundBuffer::SAMPLE_RATE;
    const double progress = t / (FLURRY + 0.06);
    phase += Tuning::MidiToHertz(84.0 + 12.0 * progress) / SoundBuffer::SAMPLE_RATE;
    glide[i] =
        static_cast<float>(Envelope::Swell(t, 0.7 * (FLURRY + 0.06), FLURRY + 0.06) * SineTable::At(phase));
  }
  sound.Mix(glide, 0, 0.25f);
  sound.Mix(Glitter(FLURRY + 0.08, 0.7 * FLURRY, seeds.Seed()), 0, 0.12f, -0.3f);
  sound.Mix(Glitter(FLURRY + 0.08, 0.75 * FLURRY, seeds.Seed()), 0, 0.12f, 0.3f);
  AddRoom(sound, 0.7f);
  return sound;
}

SoundBuffer MagicSoundDesigner::WandReveal() {
  constexpr int RUN_NOTES = 11;
  constexpr double RUN_SECONDS = 0.5;
  NoiseSource seeds(0x3A9D4E7E);
  SoundBuffer sound = SoundBuffer::OfSeconds(2, 1.1);
  // The chord the run lands in, swelling from nothing: C, E and G with a soft high C.
  constexpr std::array<int, 4> CHORD = {72, 76, 79, 84};
  for (std::size_t n = 0; n < CHORD.size(); ++n) {
    std::vector<float> tone(SoundBuffer::FramesIn(1.0));
    const double hertz = Tuning::MidiToHertz(CHORD[n]);
    for (std::size_t i = 0; i < tone.size(); ++i) {
      const double t = static_cast<double>(i) / SoundBuffer::SAMPLE_RATE;
      tone[i] = static_cast<float>(Envelope::Swell(t, 0.55, 1.0) * SineTable::At(hertz * t));
    }
    sound.Mix(tone, 0, 0.09f, n % 2 == 0 ? -0.35f : 0.35f);
  }
  // The run: each note a little sooner after the last, sweeping from left to right.
  for (int step = 0; step < RUN_NOTES; ++step) {
    const double progress = static_cast<double>(step) / (RUN_NOTES - 1);
    const double start = RUN_SECONDS * std::pow(progress, 0.8);
    const bool last = step + 1 == RUN_NOTES;
    sound.Mix(BellTone::Render({static_cast<double>(PentatonicNote(84, step)), last ? 0.16 : 0.09, 0.45}),
              SoundBuffer::FramesIn(start), last ? 0.8f : 0.55f, static_cast<float>(-0.7 + 1.4 * progress));
  }
  sound.Mix(Glitter(0.95, 0.5, seeds.Seed()), 0, 0.1f, -0.5f);
  sound.Mix(Glitter(0.95, 0.55, seeds.Seed()), 0, 0.1f, 0.5f);
  AddRoom(sound, 0.75f);
  return sound;
}

}  // namespace assetgen::sound
