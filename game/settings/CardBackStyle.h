#pragma once

#include <memory>

#include "game/settings/CardBackType.h"

namespace engine {
class Sprite;
}

namespace game {

// One card back the player can choose; filled in the scene.
struct CardBackStyle {
  CardBackType Type = CardBackType::CLASSIC;
  std::shared_ptr<engine::Sprite> CardBack;
};

}  // namespace game
