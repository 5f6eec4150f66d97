#pragma once

#include "engine/core/Scene.h"

namespace scene {

// What every card of the deck is made from: a face renderer first and a back renderer second, both
// one-sided and half a turn apart so that exactly one of them is seen, their shadow, and a box collider for
// touches.
engine::Template CardTemplate();

}  // namespace scene
