#pragma once

#include <vector>

namespace game {

// The ids of the tweens one celebration made, in the order it made them: each new tween takes the next
// number from 1 on, so the list tells which of the running tweens are its own.
class AnimationTweenIds {
 public:
  // The id for the next tween, already listed.
  int Next();
  std::vector<int> AnimationsID() const { return animationsID; }

 private:
  std::vector<int> animationsID;
  int currentTweenId = 0;
};

}  // namespace game
