#pragma once

#include "tools/assetgen/sound/SoundBuffer.h"

namespace assetgen::sound {

// Integrated programme loudness in LUFS, the broadcast way: K-weighted mean square over 400 ms
// blocks that overlap by three quarters, gated at -70 LUFS and then at 10 LU below the level of
// the blocks that passed. The weighting filters are the published ones for 48 kHz, the only rate
// the game's sounds use.
class LoudnessMeter {
 public:
  // A sound with no block above the absolute gate (silence, or shorter than one block) reads as
  // -70, the quietest level the measure knows.
  static double IntegratedLufs(const SoundBuffer& sound);
};

}  // namespace assetgen::sound
