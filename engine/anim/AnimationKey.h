#pragma once

#include "engine/anim/AnimatedValue.h"

namespace engine {

struct AnimationKey {
  double time = 0;  // seconds into the clip
  AnimatedValue value;
};

}  // namespace engine
