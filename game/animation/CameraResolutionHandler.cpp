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
// The interface is laid out for this many reference pixels across the screen's shorter side.
constexpr float INTERFACE_SHORTER_SIDE = 1080.0f;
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
  // The bars' shares of the screen's height: the interface scales with the shorter side.
  const float toHeight = std::min(1.0f, AspectRatio()) / INTERFACE_SHORTER_SIDE;
  const float top = hudTopInset * toHeight;
  const float bottom = hudBottomInset * toHeight;
  // The band between the bars, as a share of the whole view's height, and its centre's offset from the
  // view's centre in half-heights.
  const float band = std::max(0.1f, 1.0f - top - bottom);
  const float bandCentre = bottom - top;
  const float distance =
      std::max(halfSize.y / (tanHalfView * band), halfSize.x / (tanHalfView * AspectRatio())) +
      tableFrame.depth;
  const float viewHalfHeight = (distance - tableFrame.depth) * tanHalfView;
  return {centre.x, centre.y - viewHalfHeight * bandCentre, -distance};
}

}  // namespace game
