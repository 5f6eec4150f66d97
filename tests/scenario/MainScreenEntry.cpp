/*
 * Takes the app from its main screen into a match by stepping frames and clicking with the mouse.
 * PlayFromMainScreen is EnterFromMainScreen plus a wait for rest, and EnterFromMainScreen begins
 * with WaitForMainScreen, so Play is not clicked before the screen can take it. The caller's
 * stepFrame is handed to the waits and to the mouse alike, so one source of frames drives the
 * whole way.
 */
#include "tests/scenario/MainScreenEntry.h"

#include "app/VelmoraApp.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/input/InputChecker.h"
#include "game/screens/ScreenNavigator.h"
#include "game/screens/popups/PopupHandler.h"
#include "game/table/GameHandler.h"
#include "tests/scenario/ScenarioMouse.h"
#include "tests/scenario/TableRest.h"

namespace scenario {

namespace {

// Twenty seconds of game time, at 3600 frames a minute; each wait gets this limit afresh.
constexpr int MOST_FRAMES_TO_WAIT = 1200;
// Longer than the interface's least interval between two presses.
constexpr double GATE_WAIT_SECONDS = game::InputChecker::MINIMUM_UI_INPUT_INTERVAL + 0.05;

void Advance(VelmoraApp& app, const std::function<void()>& stepFrame) {
  if (stepFrame) {
    stepFrame();
  } else {
    app.GetRuntime().Frame(engine::Time::FRAME_SECONDS);
  }
}

// Frames until `done`, then until the interface's interval has passed, so that the next click counts.
bool WaitThenSettle(VelmoraApp& app, const std::function<bool()>& done,
                    const std::function<void()>& stepFrame) {
  for (int frame = 0; frame < MOST_FRAMES_TO_WAIT && !done(); ++frame) Advance(app, stepFrame);
  if (!done()) return false;
  // The interval is timed on the steady clock rather than counted in frames, so it holds however
  // fast the frames run.
  const double reachedAt = engine::Time::Steady();
  while (engine::Time::Steady() - reachedAt < GATE_WAIT_SECONDS) Advance(app, stepFrame);
  return true;
}

}  // namespace

bool MainScreenAlone(VelmoraApp& app) {
  const scene::ScreenNavigationHandles& screens = app.Screens();
  if (screens.navigator->CurrentScreen() != game::ScreenID::MAIN) return false;
  if (app.Popups().handler->IsPopupVisible()) return false;
  for (const game::ScreenID screen :
       {game::ScreenID::GAME, game::ScreenID::CONFIG, game::ScreenID::STATS, game::ScreenID::END_GAME}) {
    // The navigator's current screen is not enough: another screen that is still active would lie
    // over the main one.
    if (screens.Screen(screen).ActiveSelf()) return false;
  }
  return screens.Screen(game::ScreenID::MAIN).ActiveInHierarchy();
}

bool WaitForMainScreen(VelmoraApp& app, const std::function<void()>& stepFrame) {
  return WaitThenSettle(
      app, [&app] { return MainScreenAlone(app); }, stepFrame);
}

bool EnterFromMainScreen(VelmoraApp& app, StoredMatchAnswer answer, const std::function<void()>& stepFrame) {
  if (!WaitForMainScreen(app, stepFrame)) return false;
  ScenarioMouse mouse(app, stepFrame);
  mouse.Click(app.MainScreen().playButton->Object());
  game::PopupHandler& popups = *app.Popups().handler;
  // The question comes at once when a match is stored; without one the screens start to change.
  if (popups.IsPopupVisible()) {
    // The condition is already true, so this only waits out the interval since the click on Play;
    // an answer clicked sooner would not count.
    if (!WaitThenSettle(
            app, [] { return true; }, stepFrame))
      return false;
    engine::SceneObject* button = app.GetRuntime().GetScene().Find(
        answer == StoredMatchAnswer::RESUME ? "YesNo Popup Positive" : "YesNo Popup Negative");
    if (button == nullptr) return false;
    mouse.Click(*button);
  }
  // The match opens as the game screen's transition ends.
  const engine::SceneObject& match = app.Match().Object();
  for (int frame = 0; frame < MOST_FRAMES_TO_WAIT && !match.ActiveSelf(); ++frame) Advance(app, stepFrame);
  // Asks the match itself, since the loop also ends when its frames run out.
  return match.ActiveSelf();
}

bool PlayFromMainScreen(VelmoraApp& app, StoredMatchAnswer answer, const std::function<void()>& stepFrame) {
  return EnterFromMainScreen(app, answer, stepFrame) && WaitUntilAtRest(app, stepFrame);
}

}  // namespace scenario
