/*
 * Builds each interface sound by layering: a method makes a buffer of fixed length, has the small
 * synthesisers render mono layers, and mixes each in at a frame offset with its own gain and, for
 * the whoosh, a pan. Noise layers take constant seeds, or seeds drawn in turn from a constant one,
 * so reordering those draws changes the sound.
 */
#include "tools/assetgen/sound/effects/InterfaceSoundDesigner.h"

#include "tools/assetgen/sound/dsp/NoiseSource.h"
#include "tools/assetgen/sound/dsp/Tuning.h"
#include "tools/assetgen/sound/effects/BellTone.h"
#include "tools/assetgen/sound/effects/NoiseSwish.h"
#include "tools/assetgen/sound/effects/PaperTick.h"
#include "tools/assetgen/sound/effects/ToneBlip.h"

namespace assetgen::sound {

SoundBuffer InterfaceSoundDesigner::ButtonClick() {
  SoundBuffer sound = SoundBuffer::OfSeconds(1, 0.05);
  sound.Mix(ToneBlip::Render({1750.0, 1400.0, 0.045, ToneBlip::Shape::STRUCK, 0.3}), 0, 1.0f);
  sound.Mix(PaperTick::Render({3000.0, 0.0012, 4000.0, 0.2}, 0xC11C0001), 0, 0.35f);
  return sound;
}

SoundBuffer InterfaceSoundDesigner::ScreenWhoosh() {
  constexpr double LENGTH = 0.35;
  NoiseSource seeds(0x3005C001);
  SoundBuffer sound = SoundBuffer::OfSeconds(2, LENGTH);
  sound.Mix(NoiseSwish::Render({LENGTH, 0.42, 420.0, 2100.0, 0.6, 0.15}, seeds.Seed()), 0, 1.0f, -0.75f);
  // Being 20 ms shorter than the left breath makes up for starting 20 ms later: 0.02 + 0.33 = 0.35
  // s, exactly the end of the buffer.
  sound.Mix(NoiseSwish::Render({LENGTH - 0.02, 0.5, 460.0, 2300.0, 0.6, 0.15}, seeds.Seed()),
            SoundBuffer::FramesIn(0.02), 1.0f, 0.75f);
  // A darker layer in the middle gives the air some body.
  sound.Mix(NoiseSwish::Render({LENGTH, 0.45, 260.0, 700.0, 0.5, 0.1}, seeds.Seed()), 0, 0.5f);
  return sound;
}

SoundBuffer InterfaceSoundDesigner::TipClick() {
  SoundBuffer sound = SoundBuffer::OfSeconds(1, 0.21);
  const double g5 = Tuning::MidiToHertz(79);
  const double c6 = Tuning::MidiToHertz(84);
  // Equal start and end frequencies hold the pitch still. The second note enters at 0.075 s, just
  // as this one ends, and finishes at 0.205 s of the 0.21.
  sound.Mix(ToneBlip::Render({g5, g5, 0.075, ToneBlip::Shape::STRUCK, 0.25, 0.004}), 0, 0.85f);
  sound.Mix(ToneBlip::Render({c6, c6, 0.13, ToneBlip::Shape::STRUCK, 0.25, 0.004}),
            SoundBuffer::FramesIn(0.075), 1.0f);
  return sound;
}

SoundBuffer InterfaceSoundDesigner::TipEnd() {
  SoundBuffer sound = SoundBuffer::OfSeconds(1, 0.8);
  sound.Mix(BellTone::Render({88.0, 0.12, 0.3}), 0, 0.7f);
  sound.Mix(BellTone::Render({84.0, 0.2, 0.3}), SoundBuffer::FramesIn(0.13), 1.0f);
  // The G below sounds with the resolution and fills it out.
  sound.Mix(BellTone::Render({79.0, 0.2, 0.15}), SoundBuffer::FramesIn(0.13), 0.35f);
  return sound;
}

SoundBuffer InterfaceSoundDesigner::UndoClick() {
  SoundBuffer sound = SoundBuffer::OfSeconds(1, 0.13);
  sound.Mix(ToneBlip::Render({950.0, 620.0, 0.12, ToneBlip::Shape::REVERSED, 0.35}), 0, 1.0f);
  // The reversed blip begins its 8 ms stop at 0.12 - 0.008 = 0.112 s, so the tick lands on its
  // loudest moment.
  sound.Mix(PaperTick::Render({2500.0, 0.0012, 3200.0, 0.3}, 0x0DD0C11C), SoundBuffer::FramesIn(0.112), 0.3f);
  return sound;
}

}  // namespace assetgen::sound
