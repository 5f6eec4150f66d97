#pragma once

#include "engine/core/Component.h"

namespace game {

class GameScoreBalloonViewHandler;

// Sits on every pooled score balloon. The balloon's flight into the score counter belongs to the score
// animation and is not part of this class yet; what the balloon carries is its look, reached from here.
class GameScoreBalloonAnimation : public engine::Component {
 public:
  GameScoreBalloonViewHandler* ViewHandler() const { return gameScoreBalloonViewHandler; }

 protected:
  void OnCreated() override;

 private:
  GameScoreBalloonViewHandler* gameScoreBalloonViewHandler = nullptr;
};

}  // namespace game
