#pragma once

#include <vector>

namespace game {
class ConfigurationHandler;
class Deck;
class GameAnimation;
class GameScoreHandler;
class Pile;
class PlayerMovementHandler;
class TableSpots;
}  // namespace game

namespace scene {

// The table's components as the game reaches them.
struct TableHandles {
  game::Deck* deck = nullptr;
  game::GameAnimation* gameAnimation = nullptr;
  game::TableSpots* tableSpots = nullptr;
  game::GameScoreHandler* gameScoreHandler = nullptr;
  game::PlayerMovementHandler* playerMovementHandler = nullptr;
  game::ConfigurationHandler* configurationHandler = nullptr;

  std::vector<game::Pile*> Piles() const;
};

}  // namespace scene
