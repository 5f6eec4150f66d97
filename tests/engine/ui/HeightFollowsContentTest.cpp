/*
 * Pins down the height that HeightFollowsContent gives a panel: its content's height plus 150,
 * held to the parent's height less 48 at both ends and never below zero. The size is read straight
 * after the component is added, then the content grows and Refresh is called by hand, since no
 * frame runs here.
 */
#include <algorithm>
#include <string>

#include "engine/ui/HeightFollowsContent.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui {
namespace {

using HeightFollowsContentTest = UiFixture;

TEST_F(HeightFollowsContentTest, APanelHugsAShortListAndStopsAtItsParentsEdgesForALongOne) {
  const struct {
    const char* name;
    float parentHeight;
    float contentHeight;
    // The short list gives 800 + 150 = 950, well under 2220 - 96 = 2124; the long one would need
    // 2550 and is held to 2124. A parent of 80 less 96 would be negative, so the panel gets 0.
    float panelHeight;
  } cases[] = {
      {"short list on a phone", 2220.0f, 800.0f, 800.0f + 150.0f},
      {"long list on a phone", 2220.0f, 2400.0f, 2220.0f - 2.0f * 48.0f},
      {"long list in a landscape window", 1080.0f, 2400.0f, 1080.0f - 2.0f * 48.0f},
      {"parent lower than its margins", 80.0f, 400.0f, 0.0f},
  };
  int index = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject& parent = Place("Parent " + std::to_string(index++), {0, 0}, {1080.0f, c.parentHeight});
    // The panel starts 10 high, a height no case expects, so a component that did nothing would
    // fail.
    SceneObject& panel = Place("Panel", {0, 0}, {960.0f, 10.0f}, &parent);
    SceneObject& content = Place("Content", {0, 0}, {900.0f, c.contentHeight}, &panel);
    auto& fit = panel.AddComponent<HeightFollowsContent>(RectTransform::Of(content), 150.0f, 48.0f);
    EXPECT_FLOAT_EQ(RectTransform::Of(panel).Size().y, c.panelHeight);
    EXPECT_FLOAT_EQ(RectTransform::Of(panel).Size().x, 960.0f) << "the width is left alone";
    // The list grows: the panel follows at its next refresh, up to the same limit.
    RectTransform::Of(content).SetSizeDelta({900.0f, c.contentHeight + 100.0f});
    fit.Refresh();
    EXPECT_GE(RectTransform::Of(panel).Size().y, c.panelHeight);
    EXPECT_LE(RectTransform::Of(panel).Size().y, std::max(0.0f, c.parentHeight - 96.0f));
  }
}

}  // namespace
}  // namespace engine::ui
