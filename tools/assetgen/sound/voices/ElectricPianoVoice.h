#pragma once

#include <vector>

#include "tools/assetgen/sound/voices/VoiceNote.h"

namespace assetgen::sound {

// A tine piano from two pairs of sine operators: a 1:1 pair whose modulation fades from a bark
// into a round tone, and a 1:14 pair that gives the brief metallic strike of the tine. Harder
// notes are brighter, low notes ring longer, and a slow tremolo keeps held chords alive.
class ElectricPianoVoice {
 public:
  std::vector<float> Render(const VoiceNote& note) const;
};

}  // namespace assetgen::sound
