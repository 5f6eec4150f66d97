#pragma once

#include <vector>

#include "tools/assetgen/sound/voices/VoiceNote.h"

namespace assetgen::sound {

// A round finger-played bass: a sine whose light self-modulation at the pluck adds the upper
// harmonics that small speakers need to make the low note heard.
class SoftBassVoice {
 public:
  std::vector<float> Render(const VoiceNote& note) const;
};

}  // namespace assetgen::sound
