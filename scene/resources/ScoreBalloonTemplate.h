#pragma once

#include "game/resources/PoolTemplate.h"

namespace scene {

// A user-interface balloon that carries the points of a score change: the balloon picture and its text,
// with the add and subtract looks. It starts at scale 0, since its flight springs it up. Needs a current
// sprite loader.
game::PoolTemplate ScoreBalloonTemplate();

}  // namespace scene
