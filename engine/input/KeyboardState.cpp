/*
 * Keeps separate lists for new presses, auto-repeats and held keys. BeginFrame empties the first
 * two, while held keys last until Release. A key pressed and released within one frame therefore
 * still counts as down for that frame, though no longer as held.
 */
#include "engine/input/KeyboardState.h"

#include <algorithm>

namespace engine {

void KeyboardState::BeginFrame() {
  pressedThisFrame_.clear();
  repeatedThisFrame_.clear();
}

void KeyboardState::Press(SDL_Keycode key, Uint16 modifiers, bool repeat) {
  modifiers_ = modifiers;
  if (repeat) {
    repeatedThisFrame_.push_back(key);
    return;
  }
  pressedThisFrame_.push_back(key);
  // A second press without a release must not list the key twice.
  if (!Contains(held_, key)) held_.push_back(key);
}

void KeyboardState::Release(SDL_Keycode key, Uint16 modifiers) {
  modifiers_ = modifiers;
  std::erase(held_, key);
}

bool KeyboardState::KeyDown(SDL_Keycode key) const { return Contains(pressedThisFrame_, key); }

bool KeyboardState::KeyDownOrRepeat(SDL_Keycode key) const {
  return Contains(pressedThisFrame_, key) || Contains(repeatedThisFrame_, key);
}

bool KeyboardState::KeyHeld(SDL_Keycode key) const { return Contains(held_, key); }

bool KeyboardState::Contains(const std::vector<SDL_Keycode>& keys, SDL_Keycode key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace engine
