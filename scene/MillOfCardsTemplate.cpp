/*
 * Returns a template that lays out the mill's markers under one root and adds the animation that
 * turns its propeller. The tower's markers hang from the root itself, the hub's and blades' from a
 * separate propeller object, so turning that one transform carries them all and leaves the tower
 * still.
 */
#include "scene/MillOfCardsTemplate.h"

#include <array>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/core/SceneObject.h"
#include "game/animation/MillOfCardsAnimation.h"
#include "scene/CelebrationLayout.h"
#include "scene/FigureFrame.h"

namespace scene {

namespace {
// Bottom row first, narrowing upwards: how many cards side by side, and how far the outer ones stand out.
struct TowerRow {
  int cards;
  float outerX;
};
// The spacing in AddTower divides by cards - 1, so a row needs at least two cards.
constexpr std::array<TowerRow, 4> TOWER_ROWS{{{3, 1.45f}, {3, 1.3f}, {2, 0.7f}, {2, 0.6f}}};

void AddTower(engine::Scene& scene, engine::Transform& frame) {
  float y = CelebrationLayout::TOWER_BOTTOM_Y;
  for (const TowerRow& row : TOWER_ROWS) {
    for (int card = 0; card < row.cards; ++card) {
      // Spreads the row evenly from -outerX to outerX: three cards at 1.45 stand at -1.45, 0 and
      // 1.45.
      const float x =
          -row.outerX + 2.0f * row.outerX * static_cast<float>(card) / static_cast<float>(row.cards - 1);
      AddCardMarker(scene, frame, {x, y}, 0.0f);
    }
    // After the last row y stands one row height above it, -7.2 + 4 * 1.75 = -0.2, which puts the
    // roof's cards at -0.5.
    y += CelebrationLayout::TOWER_ROW_HEIGHT;
  }
  // Two cards leaning together under the hub.
  const float roofY = y - 0.3f;
  AddCardMarker(scene, frame, {-0.55f, roofY}, CelebrationLayout::ROOF_TILT_DEGREES);
  AddCardMarker(scene, frame, {0.55f, roofY}, -CelebrationLayout::ROOF_TILT_DEGREES);
}

engine::Transform& AddPropeller(engine::Scene& scene, engine::Transform& frame) {
  engine::SceneObject& propeller = scene.CreateObject("Propeller", &frame);
  propeller.GetTransform().SetLocalPosition(glm::vec3(CelebrationLayout::HUB, 0.0f));
  engine::Transform& hub = propeller.GetTransform();
  // The hub card lies along the blade at 135 degrees.
  AddCardMarker(scene, hub, {0.0f, 0.0f}, 45.0f);
  for (int card = 0; card < CelebrationLayout::CARDS_PER_BLADE; ++card) {
    const float reach = CelebrationLayout::BLADE_FIRST_CARD +
                        CelebrationLayout::BLADE_CARD_SPACING * static_cast<float>(card);
    // Markers are made ring by ring, not blade by blade: four at reach 1.5, then four at 3.25,
    // then four at 5.
    for (int blade = 0; blade < CelebrationLayout::BLADES; ++blade) {
      const float degrees = 45.0f + 360.0f / CelebrationLayout::BLADES * static_cast<float>(blade);
      const glm::vec2 at =
          reach * glm::vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
      // An unturned card points up, at 90 degrees, so taking 90 off points it outwards along its
      // blade: the blade at 45 degrees gets a turn of -45.
      AddCardMarker(scene, hub, at, degrees - 90.0f);
    }
  }
  return hub;
}
}  // namespace

engine::Template MillOfCardsTemplate() {
  return [](engine::Scene& scene) -> engine::SceneObject& {
    engine::SceneObject& root = MakeFigureRoot(scene, "MillOfCards");
    AddTower(scene, root.GetTransform());
    engine::Transform& propeller = AddPropeller(scene, root.GetTransform());
    auto& mill = root.AddComponent<game::MillOfCardsAnimation>();
    mill.animatedMillOfCardsPropeller = &propeller;
    return root;
  };
}

}  // namespace scene
