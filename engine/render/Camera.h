#pragma once

#include <memory>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/core/Ray.h"
#include "engine/render/RenderDevice.h"

namespace engine {

// A view of the world from its object's world position and rotation. It looks along its local +z with +x
// to the right and +y up, so an unturned camera at negative z sees world +x to the right and +y up.
// Screen points are pixels from the bottom-left corner of the drawable surface; the aspect ratio is read
// from the current render device at every use, so a resized window never leaves a stale one behind.
class Camera : public Component {
 public:
  enum class Projection { PERSPECTIVE, ORTHOGRAPHIC };

  static constexpr float DEFAULT_FIELD_OF_VIEW = 60.0f;
  static constexpr float DEFAULT_NEAR = 0.3f;
  static constexpr float DEFAULT_FAR = 1000.0f;
  static constexpr float DEFAULT_ORTHOGRAPHIC_SIZE = 5.0f;

  // The first enabled camera marked main, or nullptr.
  static Camera* Main();
  void SetMain(bool main) { main_ = main; }
  bool IsMain() const { return main_; }

  void SetPerspective(float fieldOfViewDegrees, float nearClip, float farClip);
  // halfHeight: half the height of the view in world units.
  void SetOrthographic(float halfHeight, float nearClip, float farClip);
  Projection GetProjection() const { return projection_; }
  bool IsOrthographic() const { return projection_ == Projection::ORTHOGRAPHIC; }
  // Vertical, in degrees.
  float FieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
  float OrthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float halfHeight) { orthographicSize_ = halfHeight; }
  float NearClip() const { return near_; }
  float FarClip() const { return far_; }

  Color BackgroundColor() const { return background_; }
  void SetBackgroundColor(const Color& color) { background_ = color; }
  // Drawn behind everything when set; shared, so that turning it turns it wherever it is shown.
  const std::shared_ptr<Material>& SkyMaterial() const { return sky_; }
  void SetSkyMaterial(std::shared_ptr<Material> material) { sky_ = std::move(material); }

  // The current render device's drawable size.
  glm::vec2 ScreenSize() const;
  float Aspect() const;

  glm::vec3 Position() const;
  glm::vec3 Forward() const;
  glm::mat4 ViewMatrix() const;
  glm::mat4 ProjectionMatrix(float aspect) const;
  glm::mat4 ViewProjection(glm::vec2 screenSize) const;
  // The directions seen through the screen, for a backdrop at infinity: the view without its translation.
  // An orthographic camera sees one direction only, so the backdrop takes the default field of view.
  glm::mat4 DirectionViewProjection(float aspect) const;

  // x, y in pixels; z is the depth of the point along the view direction (negative behind the camera).
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  glm::vec3 WorldToScreenPoint(const glm::vec3& world, glm::vec2 screenSize) const;
  // z of the screen point is the depth along the view direction at which to take the world point.
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen, glm::vec2 screenSize) const;
  // Starts on the near plane.
  Ray ScreenPointToRay(const glm::vec2& screen) const;
  Ray ScreenPointToRay(const glm::vec2& screen, glm::vec2 screenSize) const;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  // The view-space point at the given depth under a screen point.
  glm::vec3 ViewPointUnder(const glm::vec2& screen, float depth, glm::vec2 screenSize) const;

  bool main_ = false;
  Projection projection_ = Projection::PERSPECTIVE;
  float fieldOfView_ = DEFAULT_FIELD_OF_VIEW;
  float orthographicSize_ = DEFAULT_ORTHOGRAPHIC_SIZE;
  float near_ = DEFAULT_NEAR;
  float far_ = DEFAULT_FAR;
  Color background_{0, 0, 0, 1};
  std::shared_ptr<Material> sky_;
};

}  // namespace engine
