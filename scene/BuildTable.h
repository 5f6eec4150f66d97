#pragma once

#include "scene/TableHandles.h"

namespace engine {
class Scene;
}

namespace scene {

// Builds the table part of the game scene: the sorting layers, the deck with its 52 cards and their art,
// the thirteen spots on the side the setting asks for, the spot selector, the coach-mark background, the
// animation facade, the movement history and score keeper that every spot reports to, and the start-up
// settings. Needs a current sprite loader; throws engine::MissingResource when the table's art or the point
// table is missing.
TableHandles BuildTable(engine::Scene& scene, bool isRightHandedMode = true);

}  // namespace scene
