#pragma once

#include <functional>

namespace game {

class Card;
class TableSpot;

// One request for the magic wand: which card it plays, where the card goes, and who hears of the start and
// the end.
struct MagicWandAnimationParams {
  // Qualified, because the member shares the card class's name.
  ::game::Card* Card = nullptr;
  TableSpot* TableSpotDestination = nullptr;
  std::function<void()> AnimationStartAction;
  std::function<void()> AnimationEndAction;
};

}  // namespace game
