#pragma once

#include "tools/assetgen/sound/SoundBuffer.h"

namespace assetgen::sound {

// The second background song: a still, open piece in D major at 72 beats a minute, straight
// time, 24 bars (80 s). A harp plays rolling eighth-note arpeggios over a slow string pad, and a
// wooden flute sings a plain tune over the second and third eight bars. The last bar is a
// suspended dominant that resolves into the first.
class HarpSong {
 public:
  static SoundBuffer Render();
};

}  // namespace assetgen::sound
