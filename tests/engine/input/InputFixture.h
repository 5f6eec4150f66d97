#pragma once

#include <initializer_list>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputEvents.h"

namespace engine {

// Runs input frames the way the runtime does: events go through SDL's own queue, then each frame polls
// them into the Input. The window is 360 x 740 in window units on a display of twice that in pixels.
class InputFixture : public ::testing::Test {
 protected:
  static constexpr glm::ivec2 WINDOW{360, 740};
  static constexpr glm::ivec2 DRAWABLE{720, 1480};

  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    SDL_EventState(SDL_TEXTINPUT, SDL_ENABLE);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    input.SetScreen(WINDOW, DRAWABLE, 320.0f);
  }
  void TearDown() override { SDL_Quit(); }

  void Frame(std::initializer_list<SDL_Event> events = {}) {
    for (SDL_Event event : events) ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    input.BeginFrame();
    SDL_Event polled;
    while (SDL_PollEvent(&polled) != 0) input.HandleEvent(polled);
  }

  static SDL_Event Press(glm::vec2 windowPoint) { return InputEvents::MouseButton(true, windowPoint); }
  static SDL_Event Drag(glm::vec2 windowPoint) { return InputEvents::MouseMotion(windowPoint, true); }
  static SDL_Event Release(glm::vec2 windowPoint) { return InputEvents::MouseButton(false, windowPoint); }

  Input input;
};

}  // namespace engine
