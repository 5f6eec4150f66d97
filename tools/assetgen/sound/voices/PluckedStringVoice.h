#pragma once

#include <vector>

#include "tools/assetgen/sound/voices/VoiceNote.h"

namespace assetgen::sound {

// A harp-like string by plucked-string synthesis: a burst of soft noise circulates in a delay
// line one period long, losing its highs on every pass. An allpass supplies the fraction of a
// sample that the integer delay misses, which keeps high notes in tune. The string rings on
// after the hold, as a harp string does; its length is set by its decay.
class PluckedStringVoice {
 public:
  std::vector<float> Render(const VoiceNote& note) const;
};

}  // namespace assetgen::sound
