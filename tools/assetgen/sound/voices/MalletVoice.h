#pragma once

#include <vector>

#include "tools/assetgen/sound/voices/VoiceNote.h"

namespace assetgen::sound {

// A soft vibraphone-like bar: the fundamental with the bar's fourth and tenth partials, which
// die within a fraction of a second, and a motor tremolo. Lifting the damper (the end of the
// hold) stops the bar quickly.
class MalletVoice {
 public:
  std::vector<float> Render(const VoiceNote& note) const;
};

}  // namespace assetgen::sound
