#include "tools/assetgen/sound/effects/CardSoundDesigner.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "tools/assetgen/AssetError.h"
#include "tools/assetgen/sound/dsp/Envelope.h"
#include "tools/assetgen/sound/dsp/NoiseSource.h"
#include "tools/assetgen/sound/effects/BellTone.h"
#include "tools/assetgen/sound/effects/NoiseSwish.h"
#include "tools/assetgen/sound/effects/PaperTick.h"
#include "tools/assetgen/sound/effects/Thump.h"

namespace assetgen::sound {

namespace {

constexpr int DEALT_CARDS = 28;
constexpr double DEAL_INTERVAL = 0.04;

// The two hands of Slide and Flip: everything that differs between the variants.
struct SlideHand {
  double seconds;
  double peakAt;
  double startHertz;
  double endHertz;
  double grain;
  double tickRingHertz;
  std::uint64_t seed;
};

struct FlipHand {
  double seconds;
  double ringHertz;
  double slapDelay;
  double bodyHertz;
  std::uint64_t seed;
};

void RequireVariant(int variant) {
  if (variant != 1 && variant != 2)
    throw AssetError("card sounds come in variants 1 and 2, not " + std::to_string(variant));
}

}  // namespace

SoundBuffer CardSoundDesigner::Slide(int variant) {
  RequireVariant(variant);
  const SlideHand hand = variant == 1 ? SlideHand{0.17, 0.28, 3300.0, 1500.0, 0.5, 4300.0, 0x51DE0001}
                                      : SlideHand{0.20, 0.38, 2700.0, 1800.0, 0.7, 3700.0, 0x51DE0002};
  NoiseSource seeds(hand.seed);
  SoundBuffer sound = SoundBuffer::OfSeconds(1, hand.seconds);
  // The card's face on the felt, then the felt itself, lower and softer.
  sound.Mix(NoiseSwish::Render({hand.seconds, hand.peakAt, hand.startHertz, hand.endHertz, 0.9, hand.grain},
                               seeds.Seed()),
            0, 1.0f);
  sound.Mix(NoiseSwish::Render({hand.seconds, hand.peakAt + 0.1, 900.0, 500.0, 0.7, 0.3}, seeds.Seed()), 0,
            0.45f);
  // The edge leaving the pile.
  sound.Mix(PaperTick::Render({2500.0, 0.003, hand.tickRingHertz, 0.3}, seeds.Seed()),
            SoundBuffer::FramesIn(0.002), 0.5f);
  return sound;
}

SoundBuffer CardSoundDesigner::Flip(int variant) {
  RequireVariant(variant);
  const FlipHand hand = variant == 1 ? FlipHand{0.08, 5200.0, 0.011, 2100.0, 0xF11B0001}
                                     : FlipHand{0.10, 4600.0, 0.018, 1700.0, 0xF11B0002};
  NoiseSource seeds(hand.seed);
  SoundBuffer sound = SoundBuffer::OfSeconds(1, hand.seconds);
  // The snap as the card bends over, then a smaller slap as it lies down.
  sound.Mix(PaperTick::Render({3500.0, 0.0025, hand.ringHertz, 0.45}, seeds.Seed()), 0, 1.0f);
  sound.Mix(PaperTick::Render({2200.0, 0.002, hand.ringHertz * 0.8, 0.3}, seeds.Seed()),
            SoundBuffer::FramesIn(hand.slapDelay), 0.45f);
  sound.Mix(NoiseSwish::Render({hand.seconds - 0.01, 0.2, hand.bodyHertz, hand.bodyHertz * 0.7, 1.2, 0.3},
                               seeds.Seed()),
            0, 0.35f);
  return sound;
}

SoundBuffer CardSoundDesigner::LandOnFoundation() {
  NoiseSource seeds(0xF0A1D001);
  SoundBuffer sound = SoundBuffer::OfSeconds(1, 0.42);
  sound.Mix(Thump::Render({180.0, 115.0, 0.012, 0.04}), 0, 0.8f);
  sound.Mix(PaperTick::Render({1200.0, 0.004, 2600.0, 0.25}, seeds.Seed()), 0, 0.5f);
  // A high E and the B a fifth above it, softly: a small reward, not a fanfare.
  sound.Mix(BellTone::Render({88.0, 0.085, 0.35}), SoundBuffer::FramesIn(0.006), 0.32f);
  sound.Mix(BellTone::Render({95.0, 0.06, 0.25}), SoundBuffer::FramesIn(0.012), 0.14f);
  return sound;
}

SoundBuffer CardSoundDesigner::Shuffle() {
  constexpr double LENGTH = 1.0;
  constexpr double RIFFLE_END = 0.86;
  NoiseSource random(0x5A0FF1E0);
  SoundBuffer sound = SoundBuffer::OfSeconds(1, LENGTH);
  sound.Mix(NoiseSwish::Render({RIFFLE_END, 0.55, 3200.0, 2300.0, 0.7, 0.8}, random.Seed()), 0, 0.22f);
  // The riffle: each corner flicking past is a tick. Their rate follows a swell, up to about
  // 450 a second in the middle of the riffle; every gap is the rate's own, stretched or shrunk by
  // up to half at random, so the train is irregular without the long holes of pure chance.
  double t = 0.008;
  while (t < RIFFLE_END) {
    const double rate = 40.0 + 410.0 * Envelope::Swell(t, 0.55 * RIFFLE_END, RIFFLE_END);
    const PaperTick::Settings tick{random.Uniform(2200.0, 4000.0), random.Uniform(0.0008, 0.0016),
                                   random.Uniform(2600.0, 6200.0), random.Uniform(0.2, 0.5)};
    sound.Mix(PaperTick::Render(tick, random.Seed()), SoundBuffer::FramesIn(t),
              static_cast<float>(random.Uniform(0.5, 1.0)));
    t += random.Uniform(0.5, 1.5) / rate;
  }
  // The halves squared together.
  sound.Mix(Thump::Render({150.0, 100.0, 0.01, 0.03}), SoundBuffer::FramesIn(RIFFLE_END + 0.02), 0.5f);
  sound.Mix(PaperTick::Render({1500.0, 0.004, 2400.0, 0.3}, random.Seed()),
            SoundBuffer::FramesIn(RIFFLE_END + 0.02), 0.4f);
  return sound;
}

SoundBuffer CardSoundDesigner::Deal() {
  NoiseSource random(0xDEA10028);
  SoundBuffer sound = SoundBuffer::OfSeconds(1, (DEALT_CARDS - 1) * DEAL_INTERVAL + 0.07);
  for (int card = 0; card < DEALT_CARDS; ++card) {
    const double start = card * DEAL_INTERVAL;
    const double band = random.Uniform(2400.0, 3400.0);
    const float level = static_cast<float>(random.Uniform(0.7, 1.0));
    sound.Mix(NoiseSwish::Render({0.045, 0.3, band, band * 0.65, 1.0, 0.4}, random.Seed()),
              SoundBuffer::FramesIn(start), level);
    sound.Mix(PaperTick::Render({2800.0, 0.0015, random.Uniform(3500.0, 5000.0), 0.35}, random.Seed()),
              SoundBuffer::FramesIn(start), 0.35f * level);
  }
  return sound;
}

SoundBuffer CardSoundDesigner::Replenish() {
  constexpr double LENGTH = 0.62;
  constexpr double GATHERED_AT = 0.54;
  constexpr int TICKS = 12;
  NoiseSource random(0x4E91E115);
  SoundBuffer sound = SoundBuffer::OfSeconds(1, LENGTH);
  // A swoosh that grows instead of fading, its band rising: the waste swept back up.
  sound.Mix(NoiseSwish::Render({GATHERED_AT, 0.88, 900.0, 3600.0, 0.8, 0.5}, random.Seed()), 0, 0.8f);
  // Cards catching on each other, closer and closer together as the pile closes up.
  for (int tick = 0; tick < TICKS; ++tick) {
    const double progress = static_cast<double>(tick) / TICKS;
    const double start = 0.06 + (GATHERED_AT - 0.08) * (1.0 - std::pow(1.0 - progress, 1.7));
    sound.Mix(PaperTick::Render({2600.0, 0.0015, random.Uniform(3000.0, 5200.0), 0.35}, random.Seed()),
              SoundBuffer::FramesIn(start), static_cast<float>(0.25 + 0.35 * progress));
  }
  sound.Mix(Thump::Render({170.0, 110.0, 0.01, 0.03}), SoundBuffer::FramesIn(GATHERED_AT), 0.55f);
  sound.Mix(PaperTick::Render({1500.0, 0.003, 2500.0, 0.3}, random.Seed()),
            SoundBuffer::FramesIn(GATHERED_AT), 0.45f);
  return sound;
}

}  // namespace assetgen::sound
