#pragma once

#include <string>

namespace engine {

// A named call the animator makes when the playhead reaches `time` seconds into the clip.
struct AnimationEvent {
  double time = 0;
  std::string functionName;
};

}  // namespace engine
