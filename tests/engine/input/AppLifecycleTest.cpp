/*
 * Feeds SDL lifecycle, window and quit events to an Input and checks the pause, resume and quit
 * state it derives from them. The fixture tests run whole frames with Frame(), then compare the
 * flags that last one frame, the lasting Paused() state and told, the record of listener calls.
 * The quit and gravity tests build an Input of their own and need no SDL queue.
 */
#include <vector>

#include <gtest/gtest.h>

#include "InputFixture.h"

namespace engine {
namespace {

class AppLifecycleTest : public InputFixture {
 protected:
  void SetUp() override {
    InputFixture::SetUp();
    // Each call appends its argument, so told shows how often the listener ran and in which order.
    // The base SetUp() comes first because it starts SDL and flushes events left in the queue.
    input.AddPauseListener([this](bool paused) { told.push_back(paused); });
  }
  std::vector<bool> told;
};

TEST_F(AppLifecycleTest, GoingToTheBackgroundAndBackIsToldOnceEach) {
  // A phone reports the background event and minimises its window; that is one pause.
  Frame({InputEvents::Plain(SDL_APP_WILLENTERBACKGROUND), InputEvents::Window(SDL_WINDOWEVENT_MINIMIZED)});
  EXPECT_TRUE(input.PausedThisFrame());
  EXPECT_TRUE(input.Paused());
  EXPECT_EQ(told, (std::vector<bool>{true}));
  Frame();
  // An empty frame tells the two kinds of state apart: the flag for the change is gone, while
  // Paused() lasts until a resume.
  EXPECT_FALSE(input.PausedThisFrame());
  EXPECT_TRUE(input.Paused());
  Frame({InputEvents::Plain(SDL_APP_DIDENTERFOREGROUND), InputEvents::Window(SDL_WINDOWEVENT_RESTORED)});
  EXPECT_TRUE(input.ResumedThisFrame());
  EXPECT_FALSE(input.Paused());
  EXPECT_EQ(told, (std::vector<bool>{true, false}));
  Frame();
  EXPECT_FALSE(input.ResumedThisFrame());
}

TEST_F(AppLifecycleTest, MinimisingTheDesktopWindowPausesAndMaximisingAnotherWindowDoesNotResume) {
  Frame({InputEvents::Window(SDL_WINDOWEVENT_MAXIMIZED)});
  EXPECT_FALSE(input.ResumedThisFrame());
  Frame({InputEvents::Window(SDL_WINDOWEVENT_MINIMIZED)});
  EXPECT_TRUE(input.PausedThisFrame());
  // Gaining focus does not end a pause; the window has to be restored.
  Frame({InputEvents::Window(SDL_WINDOWEVENT_FOCUS_GAINED)});
  EXPECT_TRUE(input.Paused());
  Frame({InputEvents::Window(SDL_WINDOWEVENT_RESTORED)});
  EXPECT_TRUE(input.ResumedThisFrame());
  EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

TEST_F(AppLifecycleTest, FocusLossIsNoPause) {
  Frame({InputEvents::Window(SDL_WINDOWEVENT_FOCUS_LOST)});
  EXPECT_FALSE(input.PausedThisFrame());
  EXPECT_TRUE(told.empty());
}

TEST_F(AppLifecycleTest, PausingCancelsTheTouchesInProgress) {
  // The press has a frame to itself so that a touch is already in progress when the pause comes.
  // The cancelled touch is still listed in the frame of the pause.
  Frame({Press({10, 10})});
  Frame({InputEvents::Plain(SDL_APP_WILLENTERBACKGROUND)});
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::CANCELED);
}

TEST_F(AppLifecycleTest, ARemovedListenerIsNotToldEvenWhenRemovedDuringTheSameCall) {
  int laterId = 0;
  int laterCalls = 0;
  // Captures laterId by reference, because the second listener gets its id only after this one is
  // registered. It runs first, so the removal has to take effect while the listeners are still
  // being called.
  input.AddPauseListener([&](bool) { input.RemovePauseListener(laterId); });
  laterId = input.AddPauseListener([&](bool) { ++laterCalls; });
  Frame({InputEvents::Window(SDL_WINDOWEVENT_MINIMIZED)});
  EXPECT_EQ(laterCalls, 0);
  EXPECT_EQ(told.size(), 1u);
}

TEST_F(AppLifecycleTest, QuitIsRequestedByTheWindowOrTheSystem) {
  struct Case {
    const char* name;
    SDL_Event event;
    bool pauses;
  };
  // Every way of ending is a last pause, told at once: the app may end without another frame, and
  // whatever keeps state (the store, the match clock) must have it stored by then.
  const Case cases[] = {{"quit", InputEvents::Plain(SDL_QUIT), true},
                        {"window close", InputEvents::Window(SDL_WINDOWEVENT_CLOSE), true},
                        {"terminating", InputEvents::Plain(SDL_APP_TERMINATING), true}};
  for (const Case& c : cases) {
    // A new Input for each case keeps one case's quit request from satisfying the next.
    Input fresh;
    EXPECT_FALSE(fresh.QuitRequested());
    fresh.ProcessFrame(std::span(&c.event, 1));
    EXPECT_TRUE(fresh.QuitRequested()) << c.name;
    EXPECT_EQ(fresh.PausedThisFrame(), c.pauses) << c.name;
  }
}

TEST(GravitySensorTest, WithoutASensorGravityPointsStraightDown) {
  Input input;
  EXPECT_FALSE(input.OpenGravitySensor());
  EXPECT_EQ(input.Gravity(), glm::vec3(0, -1, 0));
}

TEST(GravitySensorTest, AccelerometerReadingsTurnIntoGravityInStandardUnits) {
  struct Case {
    const char* name;
    float reading[3];
    glm::vec3 gravity;
  };
  const Case cases[] = {{"held upright", {0.0f, SDL_STANDARD_GRAVITY, 0.0f}, {0, -1, 0}},
                        {"lying face up", {0.0f, 0.0f, SDL_STANDARD_GRAVITY}, {0, 0, -1}},
                        {"on its right edge", {-SDL_STANDARD_GRAVITY / 2, 0.0f, 0.0f}, {0.5f, 0, 0}}};
  for (const Case& c : cases) {
    // A resting accelerometer measures the push against gravity, so the result is the reading
    // negated and divided by standard gravity. The length is kept, not normalised: half of
    // standard gravity on minus x gives 0.5 on x.
    const glm::vec3 gravity = GravitySensor::FromAcceleration(c.reading);
    EXPECT_NEAR(gravity.x, c.gravity.x, 1e-6f) << c.name;
    EXPECT_NEAR(gravity.y, c.gravity.y, 1e-6f) << c.name;
    EXPECT_NEAR(gravity.z, c.gravity.z, 1e-6f) << c.name;
  }
}

}  // namespace
}  // namespace engine
