#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace scene {

// Every number of the table's layout, in world units at z 0. The table is laid out for an 18:37 portrait
// phone seen from CAMERA_POSITION: seven columns across, the foundations and the stock and waste on the top
// row, and room above it for the score bar and below the piles for the tool panel.
struct TableLayout {
  static constexpr glm::vec2 CARD_SIZE{1.5f, 2.1f};
  static constexpr int COLUMN_COUNT = 7;
  // A card's width and a small gap, so that neighbouring columns never touch.
  static constexpr float COLUMN_SPACING = 1.64f;
  static constexpr float TOP_ROW_Y = 7.5f;
  static constexpr float PILE_ROW_Y = 5.0f;
  // Where the tool panel starts; the piles' drop colliders reach down to it.
  static constexpr float TABLE_BOTTOM_Y = -11.8f;
  // The longest pile a wide screen keeps whole between its bars: six face-down cards under a king and the
  // eleven cards down to its two. A longer run reaches under the tool panel, where its ace can still be read.
  static constexpr int WIDE_SCREEN_PILE_FACE_DOWN = 6;
  static constexpr int WIDE_SCREEN_PILE_FACE_UP = 12;

  // The back-most sorting layer: the felt under the table.
  static constexpr const char* BACKGROUND_LAYER = "Background";
  static constexpr glm::vec3 CAMERA_POSITION{0.0f, -2.0f, -27.0f};
  // Vertical; from CAMERA_POSITION at 18:37 it shows x in [-6, 6] and y in [-14.3, 10.3].
  static constexpr float CAMERA_FIELD_OF_VIEW = 49.0f;

  // Physics layers, for the input's ray casts.
  static constexpr int CARD_PHYSICS_LAYER = 8;
  static constexpr int TABLE_SPOT_PHYSICS_LAYER = 9;
  static constexpr std::uint32_t CARDS_LAYER_MASK = 1u << CARD_PHYSICS_LAYER;
  static constexpr std::uint32_t TABLE_SPOT_LAYER_MASK = 1u << TABLE_SPOT_PHYSICS_LAYER;

  // The spots' object names. They are stored in saved games and movement histories, so they never change.
  static constexpr const char* STOCK_NAME = "Stock";
  static constexpr const char* WASTE_NAME = "Waste";
  static constexpr std::array<const char*, 4> FOUNDATION_NAMES = {"Foundation1", "Foundation2", "Foundation3",
                                                                  "Foundation4"};
  static constexpr std::array<const char*, COLUMN_COUNT> PILE_NAMES = {"Pile1", "Pile2", "Pile3", "Pile4",
                                                                       "Pile5", "Pile6", "Pile7"};

  // Column 0 is the leftmost; the middle column stands on x 0.
  static constexpr float ColumnX(int column) {
    return static_cast<float>(column - COLUMN_COUNT / 2) * COLUMN_SPACING;
  }
  static constexpr glm::vec3 PilePosition(int pile) { return {ColumnX(pile), PILE_ROW_Y, 0.0f}; }
  // Right-handed, the stock stands over the last column and the waste beside it fans to the left;
  // left-handed mirrors them over the first two columns.
  static constexpr glm::vec3 StockPosition(bool rightHanded) {
    return {ColumnX(rightHanded ? COLUMN_COUNT - 1 : 0), TOP_ROW_Y, 0.0f};
  }
  static constexpr glm::vec3 WastePosition(bool rightHanded) {
    return {ColumnX(rightHanded ? COLUMN_COUNT - 2 : 1), TOP_ROW_Y, 0.0f};
  }
  // The foundations keep their left-to-right order on both sides, their row ending at the middle column:
  // the foundations' centre of the end-of-match animations relies on that.
  static constexpr glm::vec3 FoundationPosition(int foundation, bool rightHanded) {
    return {ColumnX(rightHanded ? foundation : COLUMN_COUNT / 2 + foundation), TOP_ROW_Y, 0.0f};
  }

  // A pile's drop collider covers its whole column, from the top of its first card down to the tool panel,
  // so that a card let go anywhere over the column lands on it.
  static constexpr float PILE_COLLIDER_TOP = CARD_SIZE.y * 0.5f;
  static constexpr float PILE_COLLIDER_BOTTOM = TABLE_BOTTOM_Y - PILE_ROW_Y;
  static constexpr glm::vec2 PILE_COLLIDER_SIZE{COLUMN_SPACING, PILE_COLLIDER_TOP - PILE_COLLIDER_BOTTOM};
  static constexpr glm::vec2 PILE_COLLIDER_CENTER{0.0f, (PILE_COLLIDER_TOP + PILE_COLLIDER_BOTTOM) * 0.5f};

  // Large enough to darken the whole view at any window shape.
  static constexpr glm::vec2 COACH_MARK_SIZE{80.0f, 80.0f};

  // Back to front. A dragged or flying card must never be hidden by cards lying on the table.
  static const std::vector<std::string>& SortingLayersBackToFront();
};

}  // namespace scene
