#pragma once

#include <string_view>

#include <SDL_events.h>
#include <glm/vec2.hpp>

namespace engine {

// Builds the SDL events a real device would send, for tests and scenario runners that push them with
// SDL_PushEvent or hand them to Input::HandleEvent. Mouse points are SDL window coordinates (top-left);
// finger points are SDL's 0..1 window fractions. ScreenMetrics::ToWindow and ToNormalized turn a screen
// point of the game into either.
class InputEvents {
 public:
  // Which SDL touch device the built finger events come from.
  static constexpr SDL_TouchID TOUCH_DEVICE = 1;

  static SDL_Event MouseButton(bool pressed, glm::vec2 windowPoint, Uint8 button = SDL_BUTTON_LEFT);
  static SDL_Event MouseMotion(glm::vec2 windowPoint, bool leftHeld);
  static SDL_Event Finger(Uint32 type, SDL_FingerID finger, glm::vec2 normalized,
                          SDL_TouchID device = TOUCH_DEVICE);
  static SDL_Event Key(bool pressed, SDL_Keycode key, Uint16 modifiers = KMOD_NONE, bool repeat = false);
  // SDL carries at most 31 bytes of text per event; longer text is cut at a character boundary.
  static SDL_Event Text(std::string_view utf8);
  static SDL_Event Window(SDL_WindowEventID what, Uint32 windowId = 0);
  // Events that carry nothing but their type: quit, and the phone's background and foreground events.
  static SDL_Event Plain(Uint32 type);
};

}  // namespace engine
