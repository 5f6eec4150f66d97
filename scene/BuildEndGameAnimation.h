#pragma once

namespace engine {
class Scene;
}

namespace game {
class CameraAnimation;
class EndGameAnimation;
}  // namespace game

namespace scene {

// The celebrations of a won match with their floor, burning material, bouncing surface and figures, and the
// physics rules they play under: cards pass through each other and through the spots, and a card flown far
// off is no longer simulated. Needs the current physics world.
game::EndGameAnimation& BuildEndGameAnimation(engine::Scene& scene, game::CameraAnimation* cameraAnimation);

}  // namespace scene
