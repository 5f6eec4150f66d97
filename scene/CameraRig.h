#pragma once

namespace engine {
class Camera;
class Scene;
}  // namespace engine

namespace game {
class CameraAnimation;
class CameraResolutionHandler;
class SkyboxAnimation;
}  // namespace game

namespace scene {

// The main camera and the components that place it and turn its sky, as the game reaches them.
struct CameraRig {
  engine::Camera* camera = nullptr;
  game::CameraResolutionHandler* cameraResolutionHandler = nullptr;
  game::CameraAnimation* cameraAnimation = nullptr;
  game::SkyboxAnimation* skyboxAnimation = nullptr;
};

// The main camera where the table's layout puts it, seeing the table as the portrait phone it was laid
// out for; EnterIn2DMode fits it to the screen at hand and keeps it fitted as the window changes shape.
CameraRig BuildCameraRig(engine::Scene& scene);

}  // namespace scene
