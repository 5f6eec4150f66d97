/*
 * Keeps one state, created on first use; Reset assigns over it, so references stay valid.
 */
#include "game/settings/SharedState.h"

namespace game {

SharedState& SharedState::Current() {
  static SharedState state;
  return state;
}

void SharedState::Reset() { Current() = SharedState{}; }

}  // namespace game
