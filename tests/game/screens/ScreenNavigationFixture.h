#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/platform/Runtime.h"
#include "game/resources/SFXRepository.h"
#include "game/screens/ScreenEvents.h"
#include "game/screens/ScreenID.h"
#include "scene/screens/ScreenNavigationHandles.h"
#include "tests/game/support/EventLog.h"

namespace game {
class ScreenNavigator;
}

namespace game::testing {

// A case's description as a test name: letters and digits, with underscores for the rest.
std::string ParamName(std::string_view description);

// A screen controller that writes each back key and Enter it gets into the log, under its screen's name, and
// then does whatever the test asks of it.
class RecordingScreenEvents : public ScreenEvents {
 public:
  void OnInputBack() override {
    log->push_back("back:" + name);
    if (onBack) onBack();
  }
  void OnInputAccept() override { log->push_back("accept:" + name); }

  EventLog* log = nullptr;
  std::string name;
  std::function<void()> onBack;
};

// The screens' canvas and navigator as the scene builds them, on the headless runtime, with no screen
// attached until a test attaches its own. The layered-screen sound is counted.
class ScreenNavigationFixture : public ::testing::Test {
 protected:
  class LayeredSoundCounter : public SFXRepository::Sink {
   public:
    void PlayShowHideLayeredScreen() override { ++plays; }
    int plays = 0;
  };

  ScreenNavigationFixture();
  ~ScreenNavigationFixture() override;

  void Frames(int count) { runtime.AdvanceFrames(count); }
  // The whole frames a clip of this length takes after the frame it starts on.
  static int FramesOf(double seconds);

  ScreenNavigator& Navigator() const { return *navigation.navigator; }
  engine::SceneObject& Screen(ScreenID screen) const { return navigation.Screen(screen); }
  float Alpha(ScreenID screen) const;
  glm::vec2 AnchoredPosition(ScreenID screen) const;
  bool Active(ScreenID screen) const;
  // The canvas's height in reference pixels.
  float CanvasHeight() const;

  // A recording controller and back-key handler on the screen, as a screen's own build attaches them.
  RecordingScreenEvents& AttachRecordingScreen(ScreenID screen);
  // The back key goes down in the next frame and comes up in the one after.
  void PressBack();
  // Enter, the same way.
  void PressEnter();

  engine::Runtime runtime;
  EventLog events;
  LayeredSoundCounter sounds;
  scene::ScreenNavigationHandles navigation;
};

}  // namespace game::testing
