/*
 * Builds SDL events by hand, each starting from a zeroed event with its type and time set, then
 * filling in the fields of that kind. Nothing is queued here; the caller receives the event by
 * value and delivers it.
 */
#include "engine/input/InputEvents.h"

#include <cmath>
#include <cstring>

#include <SDL_timer.h>

namespace engine {

namespace {
// The whole union is zeroed because the builders set only some fields. A mouse event thus has a
// which of 0, not SDL_TOUCH_MOUSEID, and Input accepts it as a real mouse.
SDL_Event Blank(Uint32 type) {
  SDL_Event event;
  std::memset(&event, 0, sizeof(event));
  event.type = type;
  event.common.timestamp = SDL_GetTicks();
  return event;
}

// Rounds to the nearest pixel, where a bare cast would cut towards zero: 10.6 gives 11, not 10.
Sint32 Pixel(float coordinate) { return static_cast<Sint32>(std::lround(coordinate)); }
}  // namespace

SDL_Event InputEvents::MouseButton(bool pressed, glm::vec2 windowPoint, Uint8 button) {
  SDL_Event event = Blank(pressed ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP);
  event.button.button = button;
  event.button.state = pressed ? SDL_PRESSED : SDL_RELEASED;
  event.button.clicks = 1;
  event.button.x = Pixel(windowPoint.x);
  event.button.y = Pixel(windowPoint.y);
  return event;
}

SDL_Event InputEvents::MouseMotion(glm::vec2 windowPoint, bool leftHeld) {
  SDL_Event event = Blank(SDL_MOUSEMOTION);
  event.motion.state = leftHeld ? SDL_BUTTON_LMASK : 0;
  event.motion.x = Pixel(windowPoint.x);
  event.motion.y = Pixel(windowPoint.y);
  return event;
}

SDL_Event InputEvents::Finger(Uint32 type, SDL_FingerID finger, glm::vec2 normalized, SDL_TouchID device) {
  SDL_Event event = Blank(type);
  event.tfinger.touchId = device;
  event.tfinger.fingerId = finger;
  event.tfinger.x = normalized.x;
  event.tfinger.y = normalized.y;
  event.tfinger.pressure = type == SDL_FINGERUP ? 0.0f : 1.0f;
  return event;
}

SDL_Event InputEvents::Key(bool pressed, SDL_Keycode key, Uint16 modifiers, bool repeat) {
  SDL_Event event = Blank(pressed ? SDL_KEYDOWN : SDL_KEYUP);
  event.key.state = pressed ? SDL_PRESSED : SDL_RELEASED;
  event.key.repeat = repeat ? 1 : 0;
  event.key.keysym.sym = key;
  // The scancode is looked up from the key under the current keyboard layout, so the two agree.
  event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
  event.key.keysym.mod = modifiers;
  return event;
}

SDL_Event InputEvents::Text(std::string_view utf8) {
  SDL_Event event = Blank(SDL_TEXTINPUT);
  // One byte stays free for the terminator. With 40 bytes of text and a two-byte character at
  // bytes 30 and 31, the length starts at 31, byte 31 is a continuation, and the cut moves back to
  // 30.
  std::size_t length = std::min(utf8.size(), sizeof(event.text.text) - 1);
  // Never end inside a multi-byte character.
  while (length > 0 && length < utf8.size() && (static_cast<unsigned char>(utf8[length]) & 0xC0) == 0x80) {
    --length;
  }
  // The view need not end in a null, so the bytes are copied by length and the terminator is added
  // after them.
  std::memcpy(event.text.text, utf8.data(), length);
  event.text.text[length] = '\0';
  return event;
}

SDL_Event InputEvents::Window(SDL_WindowEventID what, Uint32 windowId) {
  SDL_Event event = Blank(SDL_WINDOWEVENT);
  event.window.event = static_cast<Uint8>(what);
  event.window.windowID = windowId;
  return event;
}

SDL_Event InputEvents::Plain(Uint32 type) { return Blank(type); }

}  // namespace engine
