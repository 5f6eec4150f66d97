#include <string>

#include "engine/input/Touch.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/screens/popups/PopupFixture.h"

namespace game::testing {
namespace {

// Touches through the event system, as a finger gives them, at every screen shape: the controls answer
// where they are drawn, the panel shields the dim beneath it, and the corners stay on their edges.
class PopupTouchTest : public PopupFixture {
 protected:
  void Tap(glm::vec2 point) {
    engine::ui::EventSystem& system = *engine::ui::EventSystem::Current();
    system.ProcessTouches({engine::Touch{0, point, glm::vec2(0.0f), engine::TouchPhase::BEGAN}});
    system.ProcessTouches({engine::Touch{0, point, glm::vec2(0.0f), engine::TouchPhase::ENDED}});
  }
  engine::ui::Rect ScreenRectOf(const std::string& name) {
    return engine::ui::RectTransform::Of(Part(name)).ScreenRect();
  }
};

TEST_F(PopupTouchTest, ControlsAnswerWhereTheyAreDrawnAtEveryScreenShape) {
  for (const glm::ivec2 screen : {glm::ivec2(1080, 2220), glm::ivec2(1536, 2048), glm::ivec2(1920, 1080)}) {
    SCOPED_TRACE(std::to_string(screen.x) + " x " + std::to_string(screen.y));
    popups.canvas->Get<engine::ui::Canvas>()->SetScreenSize(screen);
    Handler().ShowAutoCompletePopup(Logs("confirm"), Logs("deny"));
    runtime.Advance(0.3);

    const engine::ui::Rect panel = ScreenRectOf("YesNo Popup Panel");
    EXPECT_NEAR(panel.Center().x, screen.x * 0.5f, 1.0f);
    EXPECT_NEAR(panel.Center().y, screen.y * 0.5f, 1.0f);
    // The close control sits in the panel's top-right corner, the positive button right of the negative.
    EXPECT_NEAR(ScreenRectOf("YesNo Popup Close").Max().x, panel.Max().x, 1.0f);
    EXPECT_NEAR(ScreenRectOf("YesNo Popup Close").Max().y, panel.Max().y, 1.0f);
    EXPECT_GT(ScreenRectOf("YesNo Popup Positive").min.x, ScreenRectOf("YesNo Popup Negative").Max().x);
    // The dim reaches every edge.
    EXPECT_EQ(ScreenRectOf("YesNo Popup Dim"), (engine::ui::Rect{{0, 0}, glm::vec2(screen)}));

    events.clear();
    Tap(ScreenRectOf("YesNo Popup Message").Center());  // on the panel, on no control
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(Handler().IsPopupVisible());
    Tap({panel.min.x * 0.5f, screen.y * 0.5f});  // beside the panel
    EXPECT_EQ(events, (EventLog{"click", "deny"}));
    EXPECT_FALSE(Handler().IsPopupVisible());

    Handler().ShowAutoCompletePopup(Logs("confirm"), Logs("deny"));
    runtime.Advance(0.3);
    events.clear();
    Tap(ScreenRectOf("YesNo Popup Positive").Center());
    EXPECT_EQ(events, (EventLog{"click", "confirm"}));
  }
}

}  // namespace
}  // namespace game::testing
