#pragma once

#include <SDL_events.h>

namespace engine {

// Counts the mouse wheel's turns as the window reports them. The frame's input carries no wheel, so this
// watches the event queue itself for as long as it lives.
class WheelWatch {
 public:
  WheelWatch();
  WheelWatch(const WheelWatch&) = delete;
  WheelWatch& operator=(const WheelWatch&) = delete;
  ~WheelWatch();

  // Notches turned since the last call; positive when turned away from the player, which shows what lies
  // above on a page.
  float TakeSteps();

 private:
  static int OnEvent(void* self, SDL_Event* event);

  float steps_ = 0.0f;
};

}  // namespace engine
