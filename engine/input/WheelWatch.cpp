/*
 * Adds up wheel events in an SDL event watch until TakeSteps reads and clears the sum. The watch
 * holds a raw pointer to this object, so the destructor has to remove it.
 */
#include "engine/input/WheelWatch.h"

namespace engine {

WheelWatch::WheelWatch() { SDL_AddEventWatch(&WheelWatch::OnEvent, this); }

WheelWatch::~WheelWatch() { SDL_DelEventWatch(&WheelWatch::OnEvent, this); }

float WheelWatch::TakeSteps() {
  const float steps = steps_;
  steps_ = 0.0f;
  return steps;
}

int WheelWatch::OnEvent(void* self, SDL_Event* event) {
  if (event->type != SDL_MOUSEWHEEL) return 1;
  const float steps =
      event->wheel.preciseY != 0.0f ? event->wheel.preciseY : static_cast<float>(event->wheel.y);
  // SDL reports flipped scrolling with the opposite sign.
  const bool flipped = event->wheel.direction == SDL_MOUSEWHEEL_FLIPPED;
  static_cast<WheelWatch*>(self)->steps_ += flipped ? -steps : steps;
  return 1;
}

}  // namespace engine
