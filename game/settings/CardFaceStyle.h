#pragma once

#include <memory>
#include <vector>

#include "game/settings/CardFaceType.h"

namespace engine {
class Sprite;
}

namespace game {

// One set of card faces the player can choose; filled in the scene. The sheet holds at least the 52 faces
// in the deck's canonical order: spades ace to king, then hearts, clubs and diamonds.
struct CardFaceStyle {
  CardFaceType Type = CardFaceType::CLASSIC;
  std::vector<std::shared_ptr<engine::Sprite>> CardFaceSpriteSheet;
};

}  // namespace game
