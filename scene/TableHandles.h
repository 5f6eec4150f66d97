#pragma once

#include <vector>

namespace game {
class Deck;
class GameAnimation;
class Pile;
class TableSpots;
}  // namespace game

namespace scene {

// The table's components as the game reaches them.
struct TableHandles {
  game::Deck* deck = nullptr;
  game::GameAnimation* gameAnimation = nullptr;
  game::TableSpots* tableSpots = nullptr;

  std::vector<game::Pile*> Piles() const;
};

}  // namespace scene
