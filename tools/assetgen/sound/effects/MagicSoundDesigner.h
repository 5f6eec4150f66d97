#pragma once

#include "tools/assetgen/sound/SoundBuffer.h"

namespace assetgen::sound {

// The sparkle of the magic: glassy bells scattered across the stereo field in a small, bright
// room. All three are stereo.
class MagicSoundDesigner {
 public:
  // C, E, G and C rising, left to right: the piles open up.
  static SoundBuffer RevealPiles();
  // A quick flurry of high pings growing denser: the wand is raised.
  static SoundBuffer WandClick();
  // Bells running up two octaves of a pentatonic scale over a swelling chord and glittering air.
  static SoundBuffer WandReveal();
};

}  // namespace assetgen::sound
