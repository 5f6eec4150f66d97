#pragma once

#include "scene/TableHandles.h"

namespace engine {
class Scene;
}

namespace scene {

// Builds the table part of the game scene: the sorting layers, the deck with its 52 cards in the first
// listed looks, the thirteen spots on the side the play flag says, the spot selector, the coach-mark
// background, the animation facade, the movement history and score keeper that every spot reports to, and
// the configuration handler with every look the player can choose (its backdrop and sky are wired by
// whoever builds them). Needs a current sprite loader; throws engine::MissingResource when the table's art or the point
// table is missing.
TableHandles BuildTable(engine::Scene& scene);

}  // namespace scene
