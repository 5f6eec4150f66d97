#pragma once

namespace game {

// The kind of a change of the table. It travels with every card motion of the table spots and decides
// whether the motion is recorded and scored. The values are stored in the movement history; there is no 0.
enum class PlayerMovementType : int {
  NONE = -1,  // a card going back to its own spot; never recorded
  DRAG_AND_DROP = 1,
  SINGLE_TAP = 2,
  TIP = 3,
  MAGIC_WAND = 4,
  UNDO = 5,
  STOCK = 6,
  REPLENISH = 7,
  AUTO_COMPLETE = 8,
};

}  // namespace game
