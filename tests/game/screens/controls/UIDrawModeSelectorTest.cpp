/*
 * Checks a selector that switches between two highlight images and reports the chosen draw mode.
 * The same choice can be made by enum value or by number, and both forms must lead to the same
 * highlight and the same report. The highlight does not depend on a listener being set.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/screens/controls/UIDrawModeSelector.h"

namespace game::testing {
namespace {

class UIDrawModeSelectorTest : public ::testing::Test {
 protected:
  UIDrawModeSelectorTest() {
    engine::SceneObject& screen = runtime.GetScene().CreateObject("Screen");
    screen.AddComponent<engine::ui::Canvas>();
    selector = &screen.AddComponent<UIDrawModeSelector>();
    // The selector gets its two images from outside, so both have to be assigned before a test
    // selects a mode.
    selector->drawOneSelector = &Highlight(screen, "Draw One Highlight");
    selector->drawThreeSelector = &Highlight(screen, "Draw Three Highlight");
  }

  engine::ui::Image& Highlight(engine::SceneObject& screen, const std::string& name) {
    return runtime.GetScene().CreateObject(name, &screen.GetTransform()).AddComponent<engine::ui::Image>();
  }

  engine::Runtime runtime{engine::Runtime::Options{}};
  UIDrawModeSelector* selector = nullptr;
};

TEST_F(UIDrawModeSelectorTest, ExactlyOneHighlightShowsAndTheListenerHearsTheMode) {
  struct Case {
    const char* name;
    // A function rather than a value, because the cases call two overloads, one taking a DrawMode
    // and one taking an int.
    std::function<void(UIDrawModeSelector&)> select;
    DrawMode heard;
    bool drawOneShown;
  };
  // The order matters, since all cases run on one selector: "draw one again" tests a repeated
  // choice only because it follows "draw one". The cases around it change the mode each time, so
  // both highlights have to switch.
  const std::vector<Case> cases = {
      {"draw three", [](UIDrawModeSelector& s) { s.SelectDrawMode(DrawMode::THREE); }, DrawMode::THREE,
       false},
      {"draw one", [](UIDrawModeSelector& s) { s.SelectDrawMode(DrawMode::ONE); }, DrawMode::ONE, true},
      {"draw one again", [](UIDrawModeSelector& s) { s.SelectDrawMode(DrawMode::ONE); }, DrawMode::ONE, true},
      {"3 from a button", [](UIDrawModeSelector& s) { s.SelectDrawMode(3); }, DrawMode::THREE, false},
      {"1 from a button", [](UIDrawModeSelector& s) { s.SelectDrawMode(1); }, DrawMode::ONE, true},
  };
  std::vector<DrawMode> heard;
  selector->SetUpdateListener([&heard](DrawMode mode) { heard.push_back(mode); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied for each case, so that the comparison below catches a missing report as well as a
    // double one.
    heard.clear();
    c.select(*selector);
    EXPECT_EQ(selector->drawOneSelector->Enabled(), c.drawOneShown);
    EXPECT_EQ(selector->drawThreeSelector->Enabled(), !c.drawOneShown);
    EXPECT_EQ(heard, std::vector<DrawMode>{c.heard}) << "once per choice, a repeated one included";
  }
}

TEST_F(UIDrawModeSelectorTest, WithoutAListenerTheHighlightStillFollows) {
  // SetUpdateListener() has not been called here, so the selector has to cope with having nobody
  // to tell.
  selector->SelectDrawMode(DrawMode::THREE);
  EXPECT_FALSE(selector->drawOneSelector->Enabled());
  EXPECT_TRUE(selector->drawThreeSelector->Enabled());
}

}  // namespace
}  // namespace game::testing
