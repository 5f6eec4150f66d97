#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/render/SpriteSubmission.h"

namespace engine {

class Camera;

// Anything the scene renderer draws in the world: sprite renderers and particle emitters. A drawable is
// registered while its component is enabled and active; the scene renderer sorts the registered ones by
// sorting layer, sorting order and distance, and asks each for its quads.
class WorldDrawable {
 public:
  WorldDrawable() = default;
  WorldDrawable(const WorldDrawable&) = delete;
  WorldDrawable& operator=(const WorldDrawable&) = delete;
  virtual ~WorldDrawable();

  // In the order they were registered, which breaks ties between equal sort keys.
  static const std::vector<WorldDrawable*>& Registered();

  virtual const std::string& SortingLayerName() const = 0;
  virtual int SortingOrder() const = 0;
  // The point whose distance from the camera orders drawables of equal layer and order.
  virtual glm::vec3 SortingPosition() const = 0;
  virtual void Submit(const Camera& camera, SpriteSubmission& submission) const = 0;

 protected:
  void RegisterForDrawing();
  void UnregisterFromDrawing();
};

}  // namespace engine
