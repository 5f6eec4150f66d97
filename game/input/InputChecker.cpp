/*
 * Answers whether an input may act now, from a switch and the time of the last accepted input,
 * kept separately for the interface and the table.
 */
#include "game/input/InputChecker.h"

#include "engine/core/Time.h"
#include "engine/tween/TweenEngine.h"
#include "game/settings/SharedState.h"
#include "game/table/Card.h"
#include "game/table/Deck.h"

namespace game {

InputChecker& InputChecker::Shared() { return SharedState::Current().inputGates; }

bool InputChecker::IsUIInputAvailable() {
  return PassGate(uiInputEnable, lastValidUIInput, MINIMUM_UI_INPUT_INTERVAL);
}

bool InputChecker::IsCardInputAvailable() {
  return PassGate(cardInputEnable, lastValidCardInput, MINIMUM_GAME_INPUT_INTERVAL);
}

bool InputChecker::IsThereCardAnimationPlaying(const Deck& deck) {
  for (const Card* card : deck.GetAllCards()) {
    if (engine::Tweens().IsTweening(&card->GetTransform())) return true;
  }
  return false;
}

void InputChecker::Reset() {
  uiInputEnable = true;
  cardInputEnable = true;
  lastValidUIInput = EARLIEST_TIME;
  lastValidCardInput = EARLIEST_TIME;
}

bool InputChecker::PassGate(bool enabled, double& lastValidInput, double minimumInterval) {
  if (!enabled) return false;
  const double now = engine::Time::Steady();
  // A refused input leaves lastValidInput alone, so repeated presses do not prolong the wait. With
  // an interval of 0.3 and an input accepted at 10.0, one at 10.2 is refused and one at 10.4
  // passes.
  if (now - lastValidInput < minimumInterval - TIME_TOLERANCE) return false;
  lastValidInput = now;
  return true;
}

}  // namespace game
