/*
 * Turns an object's position and rotation into view and projection matrices, and carries points
 * between the world and the pixels of a screen. No matrix or aspect ratio is kept, so a change to
 * the transform, the lens or the surface shows at the next call. The overloads without a screen
 * size ask the current render device for it and pass it on. Picking runs from ScreenPointToRay
 * through ScreenToWorldPoint to ViewPointUnder, which undoes the projection of WorldToScreenPoint.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"

namespace engine {

namespace {
// The pointers own nothing: OnEnabled adds one and OnDisabled takes it out, so a camera must be
// disabled before it is destroyed. They stand in the order of enabling, which decides between two
// cameras marked main.
std::vector<Camera*>& EnabledCameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}

// Each side counts as at least one pixel, so an empty surface gives 1 and no division by zero;
// 1080 x 2220 gives about 0.486.
float AspectOf(glm::vec2 screenSize) { return std::max(screenSize.x, 1.0f) / std::max(screenSize.y, 1.0f); }

float TanHalf(float fieldOfViewDegrees) { return std::tan(glm::radians(fieldOfViewDegrees) * 0.5f); }

// A point exactly in the camera plane has no screen position; a hair in front keeps the result finite.
constexpr float SMALLEST_DEPTH = 1e-6f;
}  // namespace

Camera* Camera::Main() {
  for (Camera* camera : EnabledCameras()) {
    if (camera->main_) return camera;
  }
  return nullptr;
}

void Camera::OnEnabled() { EnabledCameras().push_back(this); }

void Camera::OnDisabled() {
  auto& cameras = EnabledCameras();
  cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

void Camera::SetPerspective(float fieldOfViewDegrees, float nearClip, float farClip) {
  projection_ = Projection::PERSPECTIVE;
  fieldOfView_ = fieldOfViewDegrees;
  near_ = nearClip;
  far_ = farClip;
}

void Camera::SetOrthographic(float halfHeight, float nearClip, float farClip) {
  projection_ = Projection::ORTHOGRAPHIC;
  orthographicSize_ = halfHeight;
  near_ = nearClip;
  far_ = farClip;
}

glm::vec2 Camera::ScreenSize() const { return glm::vec2(RenderDevice::Current().DrawableSize()); }

float Camera::Aspect() const { return AspectOf(ScreenSize()); }

glm::vec3 Camera::Position() const { return GetTransform().Position(); }

glm::vec3 Camera::Forward() const { return GetTransform().Rotation() * glm::vec3(0, 0, 1); }

glm::mat4 Camera::ViewMatrix() const {
  const Transform& transform = GetTransform();
  // The inverse of the camera's placement: the world is first shifted to put the camera at the
  // origin, then turned back. The conjugate is the inverse only while the rotation has unit
  // length.
  return glm::mat4_cast(glm::conjugate(transform.Rotation())) *
         glm::translate(glm::mat4(1.0f), -transform.Position());
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
  if (IsOrthographic()) {
    const float halfWidth = orthographicSize_ * aspect;
    return glm::orthoLH_NO(-halfWidth, halfWidth, -orthographicSize_, orthographicSize_, near_, far_);
  }
  return glm::perspectiveLH_NO(glm::radians(fieldOfView_), aspect, near_, far_);
}

glm::mat4 Camera::ViewProjection(glm::vec2 screenSize) const {
  return ProjectionMatrix(AspectOf(screenSize)) * ViewMatrix();
}

glm::mat4 Camera::DirectionViewProjection(float aspect) const {
  const float fieldOfView = IsOrthographic() ? DEFAULT_FIELD_OF_VIEW : fieldOfView_;
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, near_, far_) *
         glm::mat4_cast(glm::conjugate(GetTransform().Rotation()));
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  return WorldToScreenPoint(world, ScreenSize());
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world, glm::vec2 screenSize) const {
  const Transform& transform = GetTransform();
  const glm::vec3 view = glm::conjugate(transform.Rotation()) * (world - transform.Position());
  const float aspect = AspectOf(screenSize);
  glm::vec2 normalized;
  if (IsOrthographic()) {
    normalized = glm::vec2(view.x / (orthographicSize_ * aspect), view.y / orthographicSize_);
  } else {
    const float depth = std::abs(view.z) < SMALLEST_DEPTH ? std::copysign(SMALLEST_DEPTH, view.z) : view.z;
    const float tanHalf = TanHalf(fieldOfView_);
    normalized = glm::vec2(view.x / (depth * tanHalf * aspect), view.y / (depth * tanHalf));
  }
  // From -1..1 to pixels: on a screen 1080 wide, 0 becomes 540 and 1 becomes 1080. Points off
  // screen are not clamped.
  const glm::vec2 pixels = (normalized + 1.0f) * 0.5f * screenSize;
  return {pixels, view.z};
}

glm::vec3 Camera::ViewPointUnder(const glm::vec2& screen, float depth, glm::vec2 screenSize) const {
  const float aspect = AspectOf(screenSize);
  const glm::vec2 normalized = screen / screenSize * 2.0f - 1.0f;
  if (IsOrthographic()) {
    return {normalized.x * orthographicSize_ * aspect, normalized.y * orthographicSize_, depth};
  }
  const float tanHalf = TanHalf(fieldOfView_);
  // Multiplies by the depth that WorldToScreenPoint divides by: at 60 degrees tanHalf is about
  // 0.577, so the top edge at depth 10 lies 5.77 above the centre.
  return {normalized.x * tanHalf * aspect * depth, normalized.y * tanHalf * depth, depth};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
  return ScreenToWorldPoint(screen, ScreenSize());
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen, glm::vec2 screenSize) const {
  const Transform& transform = GetTransform();
  return transform.Position() +
         transform.Rotation() * ViewPointUnder(glm::vec2(screen), screen.z, screenSize);
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const { return ScreenPointToRay(screen, ScreenSize()); }

Ray Camera::ScreenPointToRay(const glm::vec2& screen, glm::vec2 screenSize) const {
  const glm::vec3 origin = ScreenToWorldPoint(glm::vec3(screen, near_), screenSize);
  if (IsOrthographic()) return {origin, Forward()};
  // The ray leaves the camera through the near-plane point, so the near clip must not be 0: both
  // points would coincide and leave no direction to normalize.
  return {origin, glm::normalize(origin - Position())};
}

}  // namespace engine
