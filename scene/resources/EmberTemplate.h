#pragma once

#include "game/resources/PoolTemplate.h"

namespace scene {

// Embers rising off a burning card: warm sparks that cool from orange to red as they climb and die out.
// They start at every activation. Needs a current sprite loader.
game::PoolTemplate EmberTemplate();

}  // namespace scene
