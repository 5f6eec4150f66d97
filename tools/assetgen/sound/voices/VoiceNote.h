#pragma once

#include <cstdint>

namespace assetgen::sound {

// One note as a voice plays it: which, how hard (0 to 1), and how long the key is held; the
// voice adds its own release after that. The seed feeds whatever the voice does at random.
struct VoiceNote {
  double midi;
  double velocity;
  double holdSeconds;
  std::uint64_t seed = 0;
};

}  // namespace assetgen::sound
