#pragma once

#include "engine/core/Component.h"

namespace game {

class GameHandler;

// Opens the table at launch: the match the player left resumes, or a new one is dealt. It waits for the
// first frame, when the match controller has finished setting up and gone idle.
class MatchLauncher : public engine::Component {
 public:
  // Set in the scene.
  GameHandler* gameHandler = nullptr;

 protected:
  void OnFirstFrame() override;
};

}  // namespace game
