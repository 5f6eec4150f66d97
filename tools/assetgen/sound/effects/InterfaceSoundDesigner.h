#pragma once

#include "tools/assetgen/sound/SoundBuffer.h"

namespace assetgen::sound {

// The interface's own small voice: clicks, blips and chimes, gentler and more tonal than the
// card sounds so that the two never get confused.
class InterfaceSoundDesigner {
 public:
  static SoundBuffer ButtonClick();
  // Stereo: two decorrelated breaths of air, the right one a little later, so the whoosh passes.
  static SoundBuffer ScreenWhoosh();
  // A rising fourth: "here's an idea".
  static SoundBuffer TipClick();
  // A falling third that comes to rest: the tip is done.
  static SoundBuffer TipEnd();
  static SoundBuffer UndoClick();
};

}  // namespace assetgen::sound
