/*
 * Numbers tweens from 1 up and remembers each number given.
 */
#include "game/animation/AnimationTweenIds.h"

namespace game {

int AnimationTweenIds::Next() {
  ++currentTweenId;
  animationsID.push_back(currentTweenId);
  return currentTweenId;
}

}  // namespace game
