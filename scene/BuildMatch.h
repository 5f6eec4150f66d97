#pragma once

#include "scene/TableHandles.h"

namespace engine {
class Scene;
}

namespace game {
class CameraAnimation;
class GameHandler;
class SongRepository;
}  // namespace game

namespace scene {

// The match controller with its clock, wired to the table, and the launcher that opens the stored match or
// deals a new one on the first frame, with music when songs are given. The screens, popups and gates are
// wired as they are built.
game::GameHandler& BuildMatch(engine::Scene& scene, const TableHandles& table,
                              game::CameraAnimation* cameraAnimation,
                              game::SongRepository* songRepository = nullptr);

}  // namespace scene
