/*
 * Creates the empty objects a figure of cards is laid out with: a root placed and turned by the
 * celebration's background view, and markers parented below it, each with a WorldPoint. Marker
 * positions are local, so they follow whatever their parent does.
 */
#include "scene/FigureFrame.h"

#include <string>

#include "engine/core/Euler.h"
#include "engine/core/Scene.h"
#include "game/animation/WorldPoint.h"
#include "scene/CelebrationLayout.h"

namespace scene {

engine::SceneObject& MakeFigureRoot(engine::Scene& scene, const char* name) {
  engine::SceneObject& root = scene.CreateObject(name);
  const glm::quat view = engine::QuatFromEuler(CelebrationLayout::BACKGROUND_VIEW_ROTATION);
  // Pitched -70 degrees about x, ahead is about (0, 0.94, 0.34) and up about (0, 0.34, -0.94),
  // which puts the root near (0, 18.6, -1.7).
  const glm::vec3 ahead = view * glm::vec3(0.0f, 0.0f, 1.0f);
  const glm::vec3 up = view * glm::vec3(0.0f, 1.0f, 0.0f);
  root.GetTransform().SetPosition(CelebrationLayout::BACKGROUND_VIEW_POSITION +
                                  ahead * CelebrationLayout::FIGURE_DISTANCE +
                                  up * CelebrationLayout::FIGURE_LIFT);
  root.GetTransform().SetRotation(view);
  return root;
}

engine::SceneObject& AddCardMarker(engine::Scene& scene, engine::Transform& parent, glm::vec2 at,
                                   float turnDegrees) {
  // Numbered by the children the parent already has, so names repeat under different parents: the
  // first marker of an empty parent is Marker0.
  const std::string name = "Marker" + std::to_string(parent.Children().size());
  engine::SceneObject& marker = scene.CreateObject(name, &parent);
  marker.GetTransform().SetLocalPosition(glm::vec3(at, 0.0f));
  // A card shows its face half a turn about y; seen from the front that turn mirrors the turn about z.
  marker.GetTransform().SetLocalEulerAngles({0.0f, 180.0f, -turnDegrees});
  marker.AddComponent<game::WorldPoint>();
  return marker;
}

}  // namespace scene
