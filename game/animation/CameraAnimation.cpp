/*
 * Tweens the camera between views, each given as a rotation and a function that works out a
 * position for the current screen shape. The public moves all go through MoveTo, which stops the
 * running move, stores the function in placement and starts a rotation and a move of equal length.
 * While no tween runs, OnFrame calls the stored function again if the aspect ratio has changed.
 * ResetCamera empties it, which also ends that upkeep.
 */
#include "game/animation/CameraAnimation.h"

#include "engine/core/Transform.h"
#include "engine/tween/TweenEngine.h"
#include "game/animation/AnimationParams.h"
#include "game/animation/CameraResolutionHandler.h"

namespace game {

namespace {
constexpr glm::vec3 ROTATION_2D{0.0f, 0.0f, 0.0f};
constexpr glm::vec3 ROTATION_FOUNDATIONS{-15.0f, 0.0f, 0.0f};
constexpr float FOUNDATIONS_HEIGHT_OFFSET = 2.0f;
constexpr float FOUNDATIONS_DISTANCE = 18.0f;
constexpr glm::vec3 ROTATION_FOUNDATIONS_BACKGROUND{-70.0f, 0.0f, 0.0f};
constexpr float FOUNDATIONS_BACKGROUND_HEIGHT_OFFSET = -10.0f;
constexpr float FOUNDATIONS_BACKGROUND_DISTANCE = 8.0f;
}  // namespace

void CameraAnimation::OnCreated() {
  // ResetCamera returns here, so this has to be read before any view moves the camera.
  originalPosition = GetTransform().Position();
  originalRotation = GetTransform().Rotation();
}

void CameraAnimation::OnFrame() {
  // Setting the position during a tween would fight it. A change of shape in mid-move is not lost:
  // placedForAspectRatio still holds the ratio from the move's start, so the first frame after the
  // tween corrects the position.
  if (!placement || engine::Tweens().IsTweening(&GetTransform())) return;
  const float aspectRatio = cameraResolutionHandler->AspectRatio();
  if (aspectRatio == placedForAspectRatio) return;
  placedForAspectRatio = aspectRatio;
  GetTransform().SetPosition(placement());
}

void CameraAnimation::EnterIn2DMode() {
  MoveTo(
      ROTATION_2D, [handler = cameraResolutionHandler] { return handler->Camera2DPosition(); }, nullptr);
}

void CameraAnimation::EnterIn3DMode() {
  // The rotation is read once, at the call; only the position is worked out again for a new screen
  // shape.
  MoveTo(
      cameraResolutionHandler->Camera3DRotation(),
      [handler = cameraResolutionHandler] { return handler->Camera3DPosition(); }, nullptr);
}

void CameraAnimation::FocusOnFoundations(const glm::vec3& foundationsCenter,
                                         std::function<void()> onComplete) {
  FocusWith(ROTATION_FOUNDATIONS, foundationsCenter, FOUNDATIONS_HEIGHT_OFFSET, FOUNDATIONS_DISTANCE,
            std::move(onComplete));
}

void CameraAnimation::FocusOnFoundationsBackground(const glm::vec3& foundationsCenter,
                                                   std::function<void()> onComplete) {
  FocusWith(ROTATION_FOUNDATIONS_BACKGROUND, foundationsCenter, FOUNDATIONS_BACKGROUND_HEIGHT_OFFSET,
            FOUNDATIONS_BACKGROUND_DISTANCE, std::move(onComplete));
}

void CameraAnimation::ResetCamera() {
  // The tweens go first, or they would write over the restored position on their next step.
  engine::Tweens().Kill(&GetTransform(), false);
  placement = nullptr;
  GetTransform().SetPosition(originalPosition);
  GetTransform().SetRotation(originalRotation);
}

void CameraAnimation::OnCameraAnimationEnd(const std::function<void()>& action) const {
  // The 2D and 3D views pass no callback, and calling an empty std::function would throw.
  if (action) action();
}

void CameraAnimation::FocusWith(const glm::vec3& rotation, const glm::vec3& foundationsCenter,
                                float heightOffset, float distance, std::function<void()> onComplete) {
  MoveTo(
      rotation,
      [handler = cameraResolutionHandler, foundationsCenter, heightOffset, distance] {
        const float factor = handler->ViewDistanceFactor();
        // For a centre at (0, 3) with offset 2 and distance 18, a factor of 1 gives (0, 5, -18)
        // and 1.5 gives (0, 7.5, -27). Height and distance grow together, which keeps the line of
        // sight to the world origin; x is not scaled and the centre's z is not used.
        return glm::vec3(foundationsCenter.x, (foundationsCenter.y + heightOffset) * factor,
                         -distance * factor);
      },
      std::move(onComplete));
}

void CameraAnimation::MoveTo(const glm::vec3& rotation, PlacementForScreen viewPlacement,
                             std::function<void()> onComplete) {
  engine::Transform& camera = GetTransform();
  // Two moves at once would fight over the camera; the newer one wins and the older never reports back.
  engine::Tweens().Kill(&camera, false);
  placement = std::move(viewPlacement);
  // Recorded together with the new placement, so that OnFrame does not place the camera again
  // right after arrival unless the shape has changed.
  placedForAspectRatio = cameraResolutionHandler->AspectRatio();
  // Always the short way: read back in [0, 360), a tilt of -60 would otherwise swing nearly a full turn.
  engine::Tweens().Rotate(camera, rotation, AnimationParams::ANIMATION_DURATION,
                          engine::RotationMode::SHORTEST);
  // The callback hangs on the move alone; the rotation has the same duration and needs none.
  engine::Tweens()
      .Move(camera, placement(), AnimationParams::ANIMATION_DURATION)
      .OnComplete([this, end = std::move(onComplete)] { OnCameraAnimationEnd(end); });
}

}  // namespace game
