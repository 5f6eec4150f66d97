#pragma once

#include "game/table/WasteReorganizationParams.h"

namespace game {

// Slides the visible waste fan when cards arrive on the waste or leave it. It keeps nothing between calls.
class WasteAnimation {
 public:
  // The listed cards slide towards the spot when cards arrive and away from it when they leave, never past
  // the spot; the end action runs when the last of them is in place, or at once when none moves.
  void ReorganizeCards(WasteReorganizationParams wasteAnimationParams) const;
};

}  // namespace game
