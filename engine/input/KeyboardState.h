#pragma once

#include <vector>

#include <SDL_keyboard.h>

namespace engine {

// Which keys went down this frame, which are held, and the modifiers of the latest key report.
class KeyboardState {
 public:
  void BeginFrame();
  void Press(SDL_Keycode key, Uint16 modifiers, bool repeat);
  void Release(SDL_Keycode key, Uint16 modifiers);

  // A real press this frame; the keyboard's auto-repeat does not count, so holding the back key backs once.
  bool KeyDown(SDL_Keycode key) const;
  // A press or an auto-repeat this frame: what a text field wants for keys like backspace.
  bool KeyDownOrRepeat(SDL_Keycode key) const;
  bool KeyHeld(SDL_Keycode key) const;
  Uint16 Modifiers() const { return modifiers_; }

 private:
  static bool Contains(const std::vector<SDL_Keycode>& keys, SDL_Keycode key);

  std::vector<SDL_Keycode> held_;
  std::vector<SDL_Keycode> pressedThisFrame_;
  std::vector<SDL_Keycode> repeatedThisFrame_;
  Uint16 modifiers_ = KMOD_NONE;
};

}  // namespace engine
