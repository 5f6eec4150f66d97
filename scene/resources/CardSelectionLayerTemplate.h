#pragma once

#include "game/resources/PoolTemplate.h"

namespace scene {

// A glowing frame around a card that pulses softly while it is lent out. Needs a current sprite loader.
game::PoolTemplate CardSelectionLayerTemplate();

}  // namespace scene
