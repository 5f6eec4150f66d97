/*
 * Returns a template that puts card markers on a star: one at the centre, a ring of five around
 * it, then the ten edges of the outline. StarOutline supplies the corners and TurnAlong the angle
 * of the cards on an edge. The markers go in before the animation component, and their order
 * matters, since the high cards come first.
 */
#include "scene/ZembraFigureTemplate.h"

#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "game/animation/FigureOfCardsAnimation.h"
#include "scene/CelebrationLayout.h"
#include "scene/FigureFrame.h"

namespace scene {

namespace {
constexpr int POINTS = 5;
constexpr float POINT_UP_DEGREES = 90.0f;

glm::vec2 Polar(float radius, float degrees) {
  return radius * glm::vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
}

// Outer point, inner corner, outer point... from the top point anticlockwise.
std::vector<glm::vec2> StarOutline() {
  std::vector<glm::vec2> corners;
  for (int i = 0; i < 2 * POINTS; ++i) {
    const float radius =
        i % 2 == 0 ? CelebrationLayout::STAR_OUTER_RADIUS : CelebrationLayout::STAR_INNER_RADIUS;
    // The step is 36 degrees: i = 0 is an outer point at 90, i = 1 an inner corner at 126, i = 2
    // the next point at 162.
    corners.push_back(Polar(radius, POINT_UP_DEGREES + 180.0f / POINTS * static_cast<float>(i)));
  }
  return corners;
}

// The card's long side runs along the direction.
float TurnAlong(glm::vec2 direction) { return glm::degrees(std::atan2(direction.y, direction.x)) - 90.0f; }
}  // namespace

engine::Template ZembraFigureTemplate() {
  return [](engine::Scene& scene) -> engine::SceneObject& {
    engine::SceneObject& root = MakeFigureRoot(scene, "ZembraFigure");
    engine::Transform& frame = root.GetTransform();
    // The high cards first, at the heart, then the outline from the top point round.
    AddCardMarker(scene, frame, {0.0f, 0.0f}, 0.0f);
    for (int i = 0; i < POINTS; ++i) {
      const float towardsPoint = POINT_UP_DEGREES + 360.0f / POINTS * static_cast<float>(i);
      AddCardMarker(scene, frame, Polar(CelebrationLayout::STAR_RING_RADIUS, towardsPoint),
                    towardsPoint - 90.0f);
    }
    const std::vector<glm::vec2> outline = StarOutline();
    for (std::size_t edge = 0; edge < outline.size(); ++edge) {
      const glm::vec2 from = outline[edge];
      // The modulo closes the star: the last edge runs from corner 9 back to corner 0.
      const glm::vec2 to = outline[(edge + 1) % outline.size()];
      for (int card = 0; card < CelebrationLayout::STAR_CARDS_PER_EDGE; ++card) {
        // Half a step in from either end, so that no card's centre falls on a corner; four cards
        // to an edge would stand at 0.125, 0.375, 0.625 and 0.875 of it.
        const float along = (static_cast<float>(card) + 0.5f) / CelebrationLayout::STAR_CARDS_PER_EDGE;
        AddCardMarker(scene, frame, from + (to - from) * along, TurnAlong(to - from));
      }
    }
    root.AddComponent<game::FigureOfCardsAnimation>();
    return root;
  };
}

}  // namespace scene
