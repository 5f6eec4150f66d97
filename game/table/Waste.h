#pragma once

#include "game/table/MovableSpot.h"

namespace game {

// The cards drawn from the stock, face up.
class Waste : public MovableSpot {
 public:
  // An undo is about to bring a card back here; the fan makes room for it before the card is aimed.
  // The cards lie stacked on the spot, so there is no room to make.
  virtual void OnMovementUndo() {}
};

}  // namespace game
