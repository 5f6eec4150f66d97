#pragma once

#include <glm/vec2.hpp>

namespace engine {
class Scene;
}

namespace engine::ui {

class Visual;

// Finds what a touch lands on: the top-most visual at a screen point that catches touches, looking at
// canvases from the front one back and, inside a canvas, from the last drawn visual back.
class UiRaycaster {
 public:
  static Visual* TopMostAt(const Scene& scene, glm::vec2 screenPoint);
};

}  // namespace engine::ui
