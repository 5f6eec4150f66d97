#pragma once

#include "scene/popups/PopupHandles.h"

namespace engine {
class Scene;
}

namespace game {
struct GameStrings;
}

namespace scene {

// The popup layer: its own canvas over every screen, the yes/no, OK, loading and game-seed layouts and the
// suggestion form, all hidden, and the handler that shows them. The strings must outlive the scene.
PopupHandles BuildPopups(engine::Scene& scene, const game::GameStrings& strings);

// The texts the forms carry whoever shows them (the debug form's labels, the suggestion form's texts and
// hints), written at the build and again when the strings change.
void WritePopupFormTexts(const PopupHandles& popups, const game::GameStrings& strings);

}  // namespace scene
