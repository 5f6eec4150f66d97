#pragma once

#include <vector>

#include "tools/assetgen/sound/voices/VoiceNote.h"

namespace assetgen::sound {

// A breathy wooden flute for slow melodies: a nearly pure tone with a little second and third
// harmonic, a puff of band-passed breath at the start of each note, and a vibrato that grows in
// only once the note has settled, as a player's does.
class FluteVoice {
 public:
  std::vector<float> Render(const VoiceNote& note) const;
};

}  // namespace assetgen::sound
