#pragma once

#include <vector>

#include "tools/assetgen/sound/voices/VoiceNote.h"

namespace assetgen::sound {

// A warm string-machine pad: two band-limited saws a few cents apart, through a low-pass that
// follows the pitch, fading in and out slowly. The seed sets where the saws start and where the
// slow breathing of the level begins, so that the notes of a chord never pulse together.
class PadVoice {
 public:
  std::vector<float> Render(const VoiceNote& note) const;
};

}  // namespace assetgen::sound
