#pragma once

#include "game/table/MovableSpot.h"

namespace game {

// The face-down cards left after the deal, stacked on one spot.
class Stock : public MovableSpot {
 public:
  void AddCardOnStock(Card& card) { AttachCard(card, true); }
};

}  // namespace game
