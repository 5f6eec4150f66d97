#pragma once

#include <cstdint>

namespace engine {

// One started sound, as its source knows it. The ticket tells a sound apart from whatever played later on
// the same channel, so a source never pauses, stops or turns down a sound it no longer owns.
struct AudioVoice {
  long systemSerial = 0;
  int channel = -1;  // -1 where no device sounds it
  std::uint64_t ticket = 0;
  bool music = false;
};

}  // namespace engine
