#pragma once

namespace game {

// The kind of a score change, so that the listener can tell where the points came from.
enum class GameScoringType : int {
  MOVE_CARD_TO_FOUNDATION = 0,
  REMOVE_CARD_FROM_FOUNDATION = 1,
  PILE_CARD_REVEAL = 2,
  PUT_WASTE_CARD_ON_TABLE = 3,
  USE_TIP = 4,
  USE_MAGIC_WAND = 5,
  USE_UNDO = 6,
  REPLENISH_STOCK_DRAW_THREE_MODE = 7,
  REPLENISH_STOCK_DRAW_ONE_MODE = 8,
  ENABLE_VEGAS_MODE = 9,
};

}  // namespace game
