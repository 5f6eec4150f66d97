#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "scene/TableLayout.h"

namespace scene {

// Every number of the end-of-match celebrations' scene: the floor of the bounce, the region in which
// thrown cards are simulated, and where the figures of cards stand.
struct CelebrationLayout {
  // Just above the bottom of a portrait screen, below the piles: the bounce happens in full view.
  static constexpr float FLOOR_TOP_Y = -12.6f;
  static constexpr glm::vec3 FLOOR_SIZE{400.0f, 2.0f, 400.0f};
  // How much of its speed a card keeps at each bounce, and no friction to slow it along the floor.
  static constexpr float CARD_BOUNCINESS = 0.72f;
  static constexpr float CARD_FRICTION = 0.0f;
  // The floor passes the card's bounciness on unchanged.
  static constexpr float FLOOR_BOUNCINESS = 1.0f;
  static constexpr int FLOOR_PHYSICS_LAYER = 10;

  // Far beyond every screen and behind the camera: a card out there is gone for good.
  static constexpr glm::vec3 SIMULATION_MIN{-80.0f, -60.0f, -60.0f};
  static constexpr glm::vec3 SIMULATION_MAX{80.0f, 80.0f, 80.0f};

  // The figures stand across the line of sight of the camera's view over the foundations into the backdrop,
  // as that view is for the portrait screen the table is laid out for.
  static constexpr glm::vec3 BACKGROUND_VIEW_ROTATION{-70.0f, 0.0f, 0.0f};
  static constexpr glm::vec3 BACKGROUND_VIEW_POSITION{0.0f, TableLayout::TOP_ROW_Y - 10.0f, -8.0f};
  static constexpr float FIGURE_DISTANCE = 22.0f;
  // Up the screen from the line of sight, clear of the foundations' row below the figures.
  static constexpr float FIGURE_LIFT = 1.3f;

  // The star: five points around its centre, with its edges and inner ring laid in cards.
  static constexpr float STAR_OUTER_RADIUS = 4.6f;
  static constexpr float STAR_INNER_RADIUS = 1.9f;
  static constexpr int STAR_CARDS_PER_EDGE = 4;
  static constexpr float STAR_RING_RADIUS = 1.15f;

  // The mill: a tower of rows of cards under a roof, the propeller's hub on top.
  static constexpr float TOWER_BOTTOM_Y = -7.2f;
  static constexpr float TOWER_ROW_HEIGHT = 1.75f;
  static constexpr float ROOF_TILT_DEGREES = 38.0f;
  static constexpr glm::vec2 HUB{0.0f, 1.6f};
  static constexpr int BLADES = 4;
  static constexpr int CARDS_PER_BLADE = 3;
  static constexpr float BLADE_FIRST_CARD = 1.5f;
  static constexpr float BLADE_CARD_SPACING = 1.75f;
};

}  // namespace scene
