/*
 * Checks how a vertical layout group stacks its children, skips hidden ones and can fit its own
 * height to them. The fixture builds a list of three rows, and each test changes the setup, calls
 * Arrange and then reads the resulting screen rectangles.
 */
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui {
namespace {

class VerticalLayoutGroupTest : public UiFixture {
 protected:
  VerticalLayoutGroupTest() {
    list = &Place("List", {100, 1000}, {600, 800});
    group = &list->AddComponent<VerticalLayoutGroup>();
    // Left, right, top, bottom: rows start at x 100 + 10 and are 600 - 10 - 30 = 560 wide,
    // replacing their own width of 10.
    group->SetPadding({10, 30, 20, 40});
    group->SetSpacing(16);
    for (const float height : {100.0f, 50.0f, 200.0f})
      rows.push_back(&Place("Row", {0, 0}, {10, height}, list));
  }
  Rect ScreenOf(int row) { return RectTransform::Of(*rows[row]).ScreenRect(); }

  SceneObject* list = nullptr;
  VerticalLayoutGroup* group = nullptr;
  std::vector<SceneObject*> rows;
};

TEST_F(VerticalLayoutGroupTest, StacksRowsFromTheTopInsideThePaddingAndCloseUpAHiddenRow) {
  group->Arrange();
  // The list's top is at 1800; padding top 20.
  EXPECT_EQ(ScreenOf(0), (Rect{{110, 1680}, {560, 100}}));
  // Below the first row and the gap: 1680 - 16 - 50 = 1614.
  EXPECT_EQ(ScreenOf(1), (Rect{{110, 1614}, {560, 50}}));
  EXPECT_EQ(ScreenOf(2), (Rect{{110, 1398}, {560, 200}}));

  rows[1]->SetActive(false);
  group->Arrange();
  // The hidden row gives up its height and one gap: 1680 - 16 - 200 = 1464.
  EXPECT_EQ(ScreenOf(2), (Rect{{110, 1464}, {560, 200}}));
  EXPECT_FLOAT_EQ(group->ContentHeight(), 20 + 100 + 16 + 200 + 40);
}

TEST_F(VerticalLayoutGroupTest, AFittedListTakesItsContentsHeightAndKeepsItsTop) {
  RectTransform& rect = RectTransform::Of(*list);
  // With the pivot at the top, a new height moves only the bottom edge.
  rect.SetPivot({0.0f, 1.0f});
  rect.SetAnchoredPosition({100, 1800});
  group->SetFitHeightToContent(true);
  group->Arrange();
  EXPECT_FLOAT_EQ(rect.Size().y, 20 + 100 + 16 + 50 + 16 + 200 + 40);
  EXPECT_FLOAT_EQ(rect.ScreenRect().Max().y, 1800.0f);
  EXPECT_FLOAT_EQ(ScreenOf(2).min.y, 1800.0f - rect.Size().y + 40.0f);
}

}  // namespace
}  // namespace engine::ui
