#pragma once

#include "tools/assetgen/sound/SoundBuffer.h"

namespace assetgen::sound {

// The sounds of the cards themselves, all mono: one card sliding, flipping or landing, and the
// whole deck riffled, dealt and gathered. Levels are relative; the catalogue sets each peak.
class CardSoundDesigner {
 public:
  // variant 1 or 2: the same gesture by a slightly different hand.
  static SoundBuffer Slide(int variant);
  static SoundBuffer Flip(int variant);
  static SoundBuffer LandOnFoundation();
  static SoundBuffer Shuffle();
  // One soft slide for each of the 28 cards of the deal, 40 ms apart.
  static SoundBuffer Deal();
  static SoundBuffer Replenish();
};

}  // namespace assetgen::sound
