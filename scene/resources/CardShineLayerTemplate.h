#pragma once

#include "game/resources/PoolTemplate.h"

namespace scene {

// A golden glow behind the card the magic wand turns over. It pulses until the trigger
// "TRIGGER_HIDE_CARD_SHINNING", then shrinks away and goes back to its pool by itself. Needs a current
// sprite loader.
game::PoolTemplate CardShineLayerTemplate();

}  // namespace scene
