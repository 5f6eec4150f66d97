/*
 * Checks a SegmentedSelector with two buttons side by side: a tap or a call picks a segment, the
 * highlight takes on that segment's rectangle, and listeners hear of a changed choice.
 */
#include "engine/ui/SegmentedSelector.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui {
namespace {

class SegmentedSelectorTest : public UiFixture {
 protected:
  SegmentedSelectorTest() {
    SceneObject& rail = Place("Rail", {100, 100}, {600, 72});
    // The highlight starts at 10 x 10, so its later 300 x 72 must come from SetSegments and the
    // chosen segment.
    highlight = &RectTransform::Of(Place("Highlight", {0, 0}, {10, 10}, &rail));
    std::vector<Button*> buttons;
    for (int index = 0; index < 2; ++index) {
      Image& segment = PlaceImage("Segment", {300.0f * index, 0}, {300, 72}, &rail);
      buttons.push_back(&segment.Object().AddComponent<Button>());
    }
    selector = &rail.AddComponent<SegmentedSelector>();
    selector->SetSegments(buttons, highlight);
    selector->AddListener([this](int index) { heard.push_back(index); });
  }

  RectTransform* highlight = nullptr;
  SegmentedSelector* selector = nullptr;
  std::vector<int> heard;
};

TEST_F(SegmentedSelectorTest, ATapChoosesASegmentAndTheHighlightFollowsIt) {
  EXPECT_EQ(highlight->ScreenRect(), (Rect{{100, 100}, {300, 72}}));
  Tap({550, 130});
  EXPECT_EQ(selector->Selected(), 1);
  EXPECT_EQ(highlight->ScreenRect(), (Rect{{400, 100}, {300, 72}}));
  Tap({560, 130});  // the chosen one again: nothing changes
  EXPECT_EQ(heard, (std::vector<int>{1}));

  // The silent choice moves the highlight back without calling the listener. Index 5 lies beyond
  // the two segments and is ignored, so the choice stays at 0.
  selector->SelectSilently(0);
  selector->Select(5);
  EXPECT_EQ(selector->Selected(), 0);
  EXPECT_EQ(highlight->ScreenRect(), (Rect{{100, 100}, {300, 72}}));
  EXPECT_EQ(heard, (std::vector<int>{1}))
      << "a restored choice and an index beyond the segments are not heard";
}

}  // namespace
}  // namespace engine::ui
