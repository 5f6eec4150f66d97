/*
 * Plays and resets the new-record mark through an animator fetched once at creation, so a missing
 * one fails there and not when a record is shown.
 */
#include "game/animation/EndGameScreenAnimations.h"

#include <stdexcept>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"

namespace game {

void EndGameScreenAnimations::OnCreated() {
  animator = Get<engine::Animator>();
  if (animator == nullptr) {
    throw std::logic_error("The end-of-match screen \"" + Object().Name() + "\" has no animator");
  }
}

void EndGameScreenAnimations::ShowNewRecord() { animator->Play(SHOW_NEW_RECORD); }

void EndGameScreenAnimations::HideNewRecord() { animator->SetTrigger(RESET_END_GAME_TRIGGER); }

}  // namespace game
