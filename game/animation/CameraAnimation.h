#pragma once

#include <functional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace game {

class CameraResolutionHandler;

// Moves the camera it sits on between its views: the 2D view the match is played in, the close views of
// the foundations that the end of a match plays under, and back to where the scene put it. A view that
// depends on the screen's shape is placed again whenever the window takes another aspect ratio.
class CameraAnimation : public engine::Component {
 public:
  // Set in the scene.
  CameraResolutionHandler* cameraResolutionHandler = nullptr;
  // Taken at creation.
  glm::vec3 originalPosition{0.0f};
  glm::quat originalRotation{1.0f, 0.0f, 0.0f, 0.0f};

  void EnterIn2DMode();
  void EnterIn3DMode();
  // onComplete runs once the camera has arrived; a move cut short by another never runs it.
  void FocusOnFoundations(const glm::vec3& foundationsCenter, std::function<void()> onComplete);
  // Tilts steeply to look over the foundations into the backdrop.
  void FocusOnFoundationsBackground(const glm::vec3& foundationsCenter, std::function<void()> onComplete);
  // At once, cutting short any move under way.
  void ResetCamera();
  void OnCameraAnimationEnd(const std::function<void()>& action) const;

 protected:
  void OnCreated() override;
  void OnFrame() override;

 private:
  // Works out the view's position for the screen's present shape.
  using PlacementForScreen = std::function<glm::vec3()>;

  void MoveTo(const glm::vec3& rotation, PlacementForScreen viewPlacement, std::function<void()> onComplete);
  void FocusWith(const glm::vec3& rotation, const glm::vec3& foundationsCenter, float heightOffset,
                 float distance, std::function<void()> onComplete);

  // Empty after a reset: the scene's own placement is the same on every screen.
  PlacementForScreen placement;
  float placedForAspectRatio = 0.0f;
};

}  // namespace game
