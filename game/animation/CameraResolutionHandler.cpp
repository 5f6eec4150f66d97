#include "game/animation/CameraResolutionHandler.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/render/Camera.h"

namespace game {

namespace {
// Up to this aspect ratio the camera stands below the table's centre, and above it from here on, where the
// nearer camera would otherwise cut off the top row.
constexpr float CAMERA_ABOVE_CENTRE_ASPECT_RATIO = 0.5f;
}  // namespace

float CameraResolutionHandler::AspectRatio() const { return mainCamera->Aspect(); }

float CameraResolutionHandler::AspectRatioFactor() const { return aspectRatioBase / AspectRatio(); }

float CameraResolutionHandler::ViewDistanceFactor() const {
  return IsWideScreen() ? TableFrameFittingPosition().z / camera2DModeBasePosition.z : AspectRatioFactor();
}

glm::vec3 CameraResolutionHandler::Camera2DPosition() const {
  return IsWideScreen() ? TableFrameFittingPosition() : CorrectedCamera2DPosition();
}

glm::vec3 CameraResolutionHandler::CorrectedCamera2DPosition() const {
  const float factor = AspectRatioFactor();
  const glm::vec3 base = camera2DModeBasePosition;
  const float y = AspectRatio() <= CAMERA_ABOVE_CENTRE_ASPECT_RATIO ? base.y / factor : -base.y / factor;
  return {base.x, y, base.z * factor};
}

glm::vec3 CameraResolutionHandler::TableFrameFittingPosition() const {
  const float tanHalfView = std::tan(glm::radians(mainCamera->FieldOfView()) * 0.5f);
  const glm::vec2 centre = (tableFrame.min + tableFrame.max) * 0.5f;
  const glm::vec2 halfSize = (tableFrame.max - tableFrame.min) * 0.5f;
  const float distance =
      std::max(halfSize.y / tanHalfView, halfSize.x / (tanHalfView * AspectRatio())) + tableFrame.depth;
  return {centre.x, centre.y, -distance};
}

}  // namespace game
