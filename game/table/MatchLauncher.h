#pragma once

#include "engine/core/Component.h"

namespace game {

class GameHandler;
class SongRepository;

// Opens the table at launch: the match the player left resumes, or a new one is dealt, and one of the two
// songs starts, as it does whenever a match opens. It waits for the first frame, when the match controller
// has finished setting up and gone idle.
class MatchLauncher : public engine::Component {
 public:
  // Set in the scene; the songs may be left null.
  GameHandler* gameHandler = nullptr;
  SongRepository* songRepository = nullptr;

 protected:
  void OnFirstFrame() override;
};

}  // namespace game
