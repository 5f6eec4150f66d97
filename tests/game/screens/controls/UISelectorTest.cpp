/*
 * Checks a tab row in which one highlight at a time is opaque. The selector sits on the row and
 * pairs each button below it with a highlight image; a choice arrives through Select() or a button
 * click. A valid choice sets the alphas and tells the listener, even if that tab is already
 * chosen, while an index outside the row changes nothing and is not reported.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/controls/UISelector.h"

namespace game::testing {
namespace {

// Three tabs as a screen has them, the first highlighted by the scene: the first and the last carry
// their highlight below the button, the middle one is itself the image, and the last is hidden.
class UISelectorTest : public ::testing::Test {
 protected:
  UISelectorTest() {
    engine::SceneObject& screen = runtime.GetScene().CreateObject("Screen");
    screen.AddComponent<engine::ui::Canvas>();
    engine::SceneObject& row = runtime.GetScene().CreateObject("Tabs", &screen.GetTransform());
    for (int index = 0; index < 3; ++index) {
      engine::SceneObject& tab =
          runtime.GetScene().CreateObject("Tab " + std::to_string(index), &row.GetTransform());
      engine::ui::RectTransform::Of(tab);
      engine::SceneObject& highlightOn =
          index == 1 ? tab : runtime.GetScene().CreateObject("Highlight", &tab.GetTransform());
      highlights.push_back(&highlightOn.AddComponent<engine::ui::Image>());
      // Only the first highlight starts opaque, which matches the initial selection of 0.
      highlights.back()->SetAlpha(index == 0 ? 1.0f : 0.0f);
      buttons.push_back(&tab.AddComponent<engine::ui::Button>());
    }
    buttons[2]->Object().SetActive(false);
    // Added after the tabs, so that the buttons and their highlights are already there to be
    // found, the inactive tab among them.
    selector = &row.AddComponent<UISelector>();
    selector->AddOnSelectionChangeListener([this](int selection) { heard.push_back(selection); });
  }

  // Alphas in tab order, so that a whole row can be compared with a list such as {0, 1, 0}.
  std::vector<float> Alphas() const {
    std::vector<float> alphas;
    for (const engine::ui::Image* highlight : highlights) alphas.push_back(highlight->Alpha());
    return alphas;
  }

  engine::Runtime runtime{engine::Runtime::Options{}};
  std::vector<engine::ui::Image*> highlights;
  std::vector<engine::ui::Button*> buttons;
  UISelector* selector = nullptr;
  std::vector<int> heard;
};

TEST_F(UISelectorTest, EachButtonFindsItsHighlightInHierarchyOrderHiddenOnesIncluded) {
  // Compares the pointers themselves: the order must be that of the tabs, and the middle tab must
  // yield its own image and not one from below it.
  EXPECT_EQ(selector->Selectors(), highlights);
  EXPECT_EQ(selector->CurrentSelection(), 0);
}

TEST_F(UISelectorTest, OnlyTheChosenHighlightIsOpaqueAndTheListenerHearsEveryChoice) {
  struct Step {
    const char* name;
    std::function<void()> act;
    int selection;
    std::vector<float> alphas;
    std::vector<int> heard;
  };
  // The steps build on each other, and heard is not emptied between them. Each list therefore
  // holds all reports so far: choosing tab 1 twice gives {2, 1, 1}, and the steps with 3 and -1
  // leave that list as it is. 3 is the first index past the three tabs.
  const std::vector<Step> steps = {
      {"select the hidden tab", [this] { selector->Select(2); }, 2, {0, 0, 1}, {2}},
      {"click the middle tab", [this] { buttons[1]->Click(); }, 1, {0, 1, 0}, {2, 1}},
      {"select it again", [this] { selector->Select(1); }, 1, {0, 1, 0}, {2, 1, 1}},
      {"a tab that does not exist", [this] { selector->Select(3); }, 1, {0, 1, 0}, {2, 1, 1}},
      {"a negative tab", [this] { selector->Select(-1); }, 1, {0, 1, 0}, {2, 1, 1}},
      {"click the first tab", [this] { buttons[0]->Click(); }, 0, {1, 0, 0}, {2, 1, 1, 0}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.act();
    EXPECT_EQ(selector->CurrentSelection(), step.selection);
    EXPECT_EQ(Alphas(), step.alphas);
    EXPECT_EQ(heard, step.heard);
  }
}

TEST_F(UISelectorTest, AHighlightKeepsItsOwnColourAsItShowsAndHides) {
  // Alpha 0 is the hidden state, so the last comparison with this colour checks the alpha along
  // with red, green and blue.
  const engine::Color brass{0.84f, 0.66f, 0.26f, 0.0f};
  highlights[1]->SetColor(brass);
  selector->Select(1);
  // Showing replaces the alpha alone; the colour channels must come through unchanged.
  EXPECT_EQ(highlights[1]->GetColor(), (engine::Color{brass.r, brass.g, brass.b, 1.0f}));
  selector->Select(0);
  EXPECT_EQ(highlights[1]->GetColor(), brass);
}

}  // namespace
}  // namespace game::testing
