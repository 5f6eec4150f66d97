#pragma once

#include "tools/assetgen/sound/SoundBuffer.h"

namespace assetgen::sound {

// The first background song: an unhurried jazz-tinged groove in F major at 80 beats a minute
// with a swing, 24 bars (72 s) of seventh and ninth chords on a tine piano, a round bass, a
// brushed kit and, after the first eight bars, a vibraphone tune. It is written to loop: the
// last bar is the turnaround that leads back to the first.
class LoungeSong {
 public:
  static SoundBuffer Render();
};

}  // namespace assetgen::sound
