/*
 * Steps a running app until its settings screen has arrived or gone, and scrolls that screen's
 * list to a given part. The wait runs frames; the scroll runs none and measures the layout as it
 * lies at the call.
 */
#include "tests/scenario/SettingsScreenEntry.h"

#include <cmath>

#include "app/VelmoraApp.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/input/InputChecker.h"

namespace scenario {

namespace {

constexpr int MOST_FRAMES_TO_WAIT = 1200;
constexpr double GATE_WAIT_SECONDS = game::InputChecker::MINIMUM_UI_INPUT_INTERVAL + 0.05;

void Advance(VelmoraApp& app, const std::function<void()>& stepFrame) {
  if (stepFrame) {
    stepFrame();
  } else {
    app.GetRuntime().Frame(engine::Time::FRAME_SECONDS);
  }
}

}  // namespace

bool WaitForSettings(VelmoraApp& app, bool shown, const std::function<void()>& stepFrame) {
  engine::SceneObject& screen = app.Screens().Screen(game::ScreenID::CONFIG);
  const auto reached = [&] {
    if (!shown) return !screen.ActiveSelf();
    // Being active is not enough while the screen still moves: its min.y must also come within
    // half a pixel of 0.
    return screen.ActiveInHierarchy() &&
           std::abs(engine::ui::RectTransform::Of(screen).ScreenRect().min.y) < 0.5f;
  };
  for (int frame = 0; frame < MOST_FRAMES_TO_WAIT && !reached(); ++frame) Advance(app, stepFrame);
  if (!reached()) return false;
  // Counted from the arrival, so this loop relies on the stepped frames moving the steady clock
  // on.
  const double reachedAt = engine::Time::Steady();
  while (engine::Time::Steady() - reachedAt < GATE_WAIT_SECONDS) Advance(app, stepFrame);
  return true;
}

void ScrollSettingsTo(VelmoraApp& app, engine::SceneObject& part) {
  engine::ui::ScrollView& list = *app.SettingsScreen().scrollView;
  const float viewTop = engine::ui::RectTransform::Of(list.Object()).ScreenRect().Max().y;
  const float partTop = engine::ui::RectTransform::Of(part).ScreenRect().Max().y;
  // With viewTop 900, partTop 600 and a scale of 2, the offset grows by 300 / 2 = 150.
  const float pixelsPerUnit = list.GetTransform().LossyScale().y;
  if (pixelsPerUnit > 0.0f) list.SetScrollOffset(list.ScrollOffset() + (viewTop - partTop) / pixelsPerUnit);
}

}  // namespace scenario
