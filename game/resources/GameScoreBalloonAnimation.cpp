#include "game/resources/GameScoreBalloonAnimation.h"

#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "game/resources/GameScoreBalloonViewHandler.h"

namespace game {

void GameScoreBalloonAnimation::OnCreated() {
  gameScoreBalloonViewHandler = Get<GameScoreBalloonViewHandler>();
  if (gameScoreBalloonViewHandler == nullptr) {
    throw std::logic_error("The score balloon \"" + Object().Name() + "\" has no view handler");
  }
}

}  // namespace game
