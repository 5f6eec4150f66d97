#pragma once

#include "game/resources/PoolTemplate.h"

namespace scene {

// A streak of light that sweeps once across a card laid on a foundation, then goes back to its pool by
// itself. The borrower places it on the card. Needs a current sprite loader.
game::PoolTemplate CardGlintLayerTemplate();

}  // namespace scene
