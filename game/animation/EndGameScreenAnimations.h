#pragma once

#include "engine/core/Component.h"

namespace engine {
class Animator;
}

namespace game {

// The new-record mark of the end-of-match screen, played by the animator on the same object: the mark
// stamps itself in when a won match set a record and stays until the player leaves the screen.
class EndGameScreenAnimations : public engine::Component {
 public:
  static constexpr const char* SHOW_NEW_RECORD = "SHOW_NEW_RECORD";
  static constexpr const char* RESET_END_GAME_TRIGGER = "RESET_END_GAME_TRIGGER";

  void ShowNewRecord();
  void HideNewRecord();

 protected:
  // Throws std::logic_error when the object has no animator.
  void OnCreated() override;

 private:
  engine::Animator* animator = nullptr;
};

}  // namespace game
