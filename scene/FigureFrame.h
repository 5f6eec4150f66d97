#pragma once

#include <glm/vec2.hpp>

namespace engine {
class Scene;
class SceneObject;
class Transform;
}  // namespace engine

namespace scene {

// The root of a figure of cards, standing square to the camera's view over the foundations into the
// backdrop, so that its local x runs to the right of the screen and its local y up the screen.
engine::SceneObject& MakeFigureRoot(engine::Scene& scene, const char* name);

// A marker at `at` in its parent's plane for a card showing its face to the camera, turned by `turnDegrees`
// anticlockwise as seen.
engine::SceneObject& AddCardMarker(engine::Scene& scene, engine::Transform& parent, glm::vec2 at,
                                   float turnDegrees);

}  // namespace scene
