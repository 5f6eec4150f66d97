#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {
class Camera;
}

namespace game {

// Where the camera stands for the screen at hand. The placements are made for one portrait phone and
// corrected by the ratio of that phone's aspect to the screen's. The correction keeps the table's width
// across the screen, which suits portrait screens; on a screen wider than wideScreenAspectRatio it would
// bring the camera so close that most of the table falls off the screen, so there the 2D view steps back
// until the whole table frame fits instead.
class CameraResolutionHandler : public engine::Component {
 public:
  // The part of the table plane (z 0) that a wide screen shows whole and as large as it fits, centred.
  struct TableFrame {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    // How far in front of the table plane the nearest cards at its edges stand: a tall stack seen in
    // perspective reaches further out than its foot.
    float depth = 0.0f;
  };

  explicit CameraResolutionHandler(const TableFrame& frame) : tableFrame(frame) {}

  // Set in the scene; its aspect ratio and field of view are read anew at every use.
  engine::Camera* mainCamera = nullptr;
  // 18:37.
  float aspectRatioBase = 0.4864865f;
  // 3:4: the widest screen that still gets the corrected placement.
  float wideScreenAspectRatio = 0.75f;
  glm::vec3 camera3DModeBasePosition{0.0f, -15.0f, -10.0f};
  glm::vec3 camera3DModeBaseRotation{-60.0f, 0.0f, 0.0f};
  glm::vec3 camera2DModeBasePosition{0.0f, -2.0f, -27.0f};
  TableFrame tableFrame;
  // The head-up display's bars along the top and bottom edges, in reference pixels of the interface's
  // 1080-pixel shorter side: on a wide screen the table fits between them.
  float hudTopInset = 0.0f;
  float hudBottomInset = 0.0f;

  // Width over height.
  float AspectRatio() const;
  // Above 1 on screens taller than the base, below 1 on wider ones.
  float AspectRatioFactor() const;
  // How far the camera stands from the table compared with the base placements: AspectRatioFactor up to
  // the wide screens, and there the 2D view's fitted distance over the base one, so that the close views of
  // the foundations keep to the 2D view on every screen.
  float ViewDistanceFactor() const;
  glm::vec3 Camera3DPosition() const { return camera3DModeBasePosition; }
  glm::vec3 Camera3DRotation() const { return camera3DModeBaseRotation; }
  glm::vec3 Camera2DPosition() const;

 private:
  bool IsWideScreen() const { return AspectRatio() > wideScreenAspectRatio; }
  glm::vec3 CorrectedCamera2DPosition() const;
  glm::vec3 TableFrameFittingPosition() const;
};

}  // namespace game
