#pragma once

#include "scene/TableHandles.h"

namespace engine {
class Scene;
}

namespace game {
class CameraAnimation;
class GameHandler;
}  // namespace game

namespace scene {

// The match controller with its clock, wired to the table and its celebrations. It waits, idle, for a
// screen to open a match; the screens and popups are wired to it as they are built.
game::GameHandler& BuildMatch(engine::Scene& scene, const TableHandles& table,
                              game::CameraAnimation* cameraAnimation);

}  // namespace scene
