/*
 * Builds the screen navigation on a headless runtime and turns test actions into SDL events and
 * counted frames. The constructor puts process-wide state, the event queue, SharedState and the
 * sound sink, into a known condition before the scene is built, and the destructor undoes what
 * would outlast the fixture. Key presses go through SDL's queue, so they take effect only when
 * frames advance.
 */
#include "tests/game/screens/ScreenNavigationFixture.h"

#include <cctype>
#include <cmath>

#include <SDL.h>

#include "engine/core/Time.h"
#include "engine/input/InputEvents.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/settings/SharedState.h"
#include "scene/screens/BuildScreenNavigation.h"

namespace game::testing {

namespace {
engine::Runtime::Options Headless() {
  engine::Runtime::Options options;
  options.mode = engine::Runtime::Mode::HEADLESS;
  return options;
}

// Taken by value because SDL_PushEvent wants a pointer to a non-const event. A failed assertion
// leaves only this function, not the calling test.
void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
}  // namespace

std::string ParamName(std::string_view description) {
  std::string name;
  // The cast is needed because std::isalnum is undefined for negative char values. "0.3 s apart"
  // becomes "0_3_s_apart".
  for (const char c : description) name += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
  return name;
}

ScreenNavigationFixture::ScreenNavigationFixture() : runtime(Headless()) {
  // SDL's queue is global to the process, so keys left by an earlier test could otherwise arrive
  // in this one's first frame.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  SharedState::Reset();
  SFXRepository::InstallSink(&sounds);
  navigation = scene::BuildScreenNavigation(runtime.GetScene());
  Frames(1);
}

ScreenNavigationFixture::~ScreenNavigationFixture() {
  // The sink points at a member of this fixture and has to be removed before that member is
  // destroyed.
  SFXRepository::InstallSink(nullptr);
  SharedState::Reset();
}

int ScreenNavigationFixture::FramesOf(double seconds) {
  // Rounded rather than cut, since a quotient such as 14.9999 would lose a frame.
  return static_cast<int>(std::lround(seconds / engine::Time::FRAME_SECONDS));
}

float ScreenNavigationFixture::Alpha(ScreenID screen) const {
  return Screen(screen).Get<engine::ui::CanvasGroup>()->Alpha();
}

glm::vec2 ScreenNavigationFixture::AnchoredPosition(ScreenID screen) const {
  return engine::ui::RectTransform::Of(Screen(screen)).AnchoredPosition();
}

bool ScreenNavigationFixture::Active(ScreenID screen) const { return Screen(screen).ActiveSelf(); }

float ScreenNavigationFixture::CanvasHeight() const {
  return engine::ui::RectTransform::Of(*navigation.canvas).Size().y;
}

RecordingScreenEvents& ScreenNavigationFixture::AttachRecordingScreen(ScreenID screen) {
  auto& recording = scene::AttachScreenEvents<RecordingScreenEvents>(navigation, screen);
  // All screens write to the same log, which keeps the order of events across screens.
  recording.log = &events;
  recording.name = std::string(ScreenName(screen));
  return recording;
}

void ScreenNavigationFixture::PressBack() {
  // Down and up are sent in separate frames, so a press advances the clock by two.
  Push(engine::InputEvents::Key(true, SDLK_ESCAPE));
  Frames(1);
  Push(engine::InputEvents::Key(false, SDLK_ESCAPE));
  Frames(1);
}

void ScreenNavigationFixture::PressEnter() {
  Push(engine::InputEvents::Key(true, SDLK_RETURN));
  Frames(1);
  Push(engine::InputEvents::Key(false, SDLK_RETURN));
  Frames(1);
}

}  // namespace game::testing
