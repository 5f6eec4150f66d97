/*
 * Checks a ScrollView by touch, by mouse wheel and by code, always reading back how far the
 * content has moved up. The offset runs from 0 at the top to the scroll range, which is the
 * content's height less the viewport's. VerticalPosition goes the other way, from 1 at the top to
 * 0 at the bottom. Touches act at once, while wheel turns and a changed content height take effect
 * in the scene's frame calls.
 */
#include <SDL.h>

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui {
namespace {

// A 400-high viewport over a 1000-high list whose top starts at the viewport's top.
class ScrollViewTest : public UiFixture {
 protected:
  // Anchors and pivot on the upper edge make the content hang from the viewport's top, at y = 900,
  // so a change of its height moves its lower end alone. The range is 1000 - 400 = 600.
  ScrollViewTest() {
    viewport = &PlaceImage("Viewport", {100, 500}, {600, 400}).Object();
    scroll = &viewport->AddComponent<ScrollView>();
    RectTransform& rect = RectTransform::Of(scene.CreateObject("Content", &viewport->GetTransform()));
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({0, 1000});
    content = &rect;
    scroll->SetContent(content);
  }

  // The move comes in two parts, as a finger's would, and the offset must end up as their sum.
  void Drag(glm::vec2 from, glm::vec2 by) {
    Touch(TouchPhase::BEGAN, from);
    Touch(TouchPhase::MOVED, from + by * 0.5f);
    Touch(TouchPhase::MOVED, from + by);
    Touch(TouchPhase::ENDED, from + by);
  }

  SceneObject* viewport = nullptr;
  ScrollView* scroll = nullptr;
  RectTransform* content = nullptr;
};

TEST_F(ScrollViewTest, DraggingMovesTheContentAndStopsAtItsEnds) {
  EXPECT_FLOAT_EQ(scroll->ScrollRange(), 600.0f);
  Drag({400, 600}, {0, 150});
  EXPECT_FLOAT_EQ(scroll->ScrollOffset(), 150.0f);
  EXPECT_FLOAT_EQ(content->ScreenRect().Max().y, 1050.0f);

  // The cases build on one another and start from 150: 2000 up is held at 600, 100 back gives 500,
  // and 3000 down is held at 0.
  const struct {
    const char* what;
    float by;
    float offset;
  } cases[] = {{"past the bottom", 2000.0f, 600.0f},
               {"back a little", -100.0f, 500.0f},
               {"past the top", -3000.0f, 0.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Drag({400, 700}, {0, c.by});
    EXPECT_FLOAT_EQ(scroll->ScrollOffset(), c.offset);
  }
  EXPECT_FLOAT_EQ(scroll->VerticalPosition(), 1.0f);
}

TEST_F(ScrollViewTest, TheWheelScrollsByStepsWithinTheEndsAndOnlyWhileShown) {
  // The wheel turns are pushed as real SDL events, which needs SDL's event subsystem running.
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
  const auto turn = [](int notches) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.y = notches;
    event.wheel.preciseY = static_cast<float>(notches);
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    SDL_PushEvent(&event);
  };
  // These cases also run on from each other: two notches down, one back up, then far past either
  // end. A negative turn raises the offset.
  const struct {
    const char* what;
    int notches;
    float offset;
  } cases[] = {{"towards the player shows what lies below", -2, 2 * ScrollView::WHEEL_STEP},
               {"away shows what lies above", 1, ScrollView::WHEEL_STEP},
               {"past the end stops there", -20, 600.0f},
               {"past the top stops there", 20, 0.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    turn(c.notches);
    scene.RunFrameCalls();
    EXPECT_FLOAT_EQ(scroll->ScrollOffset(), c.offset);
  }
  viewport->SetActive(false);
  // The turn comes while the view is inactive, and no frame runs until it is shown again. The
  // offset was 0, so a turn kept for later would show up as a positive one.
  turn(-2);
  viewport->SetActive(true);
  scene.RunFrameCalls();
  EXPECT_FLOAT_EQ(scroll->ScrollOffset(), 0.0f) << "a turn while hidden is not kept for later";
  // Events still waiting are dropped so that later tests in this process do not meet them.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

// At a scale of 0.5, a finger that moves 50 pixels has covered 100 reference units.
TEST_F(ScrollViewTest, DragsAreMeasuredInTheCanvasScale) {
  canvas->SetScreenSize({540, 1110});
  Drag({200, 300}, {0, 50});
  EXPECT_FLOAT_EQ(scroll->ScrollOffset(), 100.0f);
}

// A content of 300 in a viewport of 400 gives a range of 0, not -100, so neither code nor a drag
// can move it.
TEST_F(ScrollViewTest, ContentThatFitsStaysAtTheTop) {
  content->SetSizeDelta({0, 300});
  scroll->SetVerticalPosition(0.0f);
  Drag({400, 600}, {0, 200});
  EXPECT_FLOAT_EQ(scroll->ScrollRange(), 0.0f);
  EXPECT_FLOAT_EQ(scroll->ScrollOffset(), 0.0f);
}

TEST_F(ScrollViewTest, ShrinkingContentIsHeldInsideItsLimits) {
  scroll->SetVerticalPosition(0.0f);
  EXPECT_FLOAT_EQ(scroll->ScrollOffset(), 600.0f);
  // The range falls to 700 - 400 = 300, and the next frame calls pull the offset of 600 back to
  // it.
  content->SetSizeDelta({0, 700});
  scene.RunFrameCalls();
  EXPECT_FLOAT_EQ(scroll->ScrollOffset(), 300.0f);
}

TEST_F(ScrollViewTest, RowsOutsideTheViewportAreNeitherDrawnNorTouched) {
  int topClicks = 0;
  int lowClicks = 0;
  auto& top = PlaceImage("TopRow", {0, 800}, {600, 200}, &content->Object()).Object().AddComponent<Button>();
  top.AddListener([&] { ++topClicks; });
  auto& low = PlaceImage("LowRow", {0, 0}, {600, 200}, &content->Object()).Object().AddComponent<Button>();
  low.AddListener([&] { ++lowClicks; });
  EXPECT_EQ(DrawnLabels(), (std::vector<std::string>{"Viewport", "TopRow"}));
  Tap({400, 800});
  EXPECT_EQ(topClicks, 1);
  Tap({400, 300});  // below the viewport, where the low row lies hidden
  EXPECT_EQ(lowClicks, 0);

  // At the bottom the list has moved up by 600: LowRow covers 500 to 700 inside the viewport, and
  // TopRow starts at 1300, above its upper edge at 900.
  scroll->SetVerticalPosition(0.0f);
  EXPECT_EQ(DrawnLabels(), (std::vector<std::string>{"Viewport", "LowRow"}));
  Tap({400, 600});
  EXPECT_EQ(lowClicks, 1);
}

TEST_F(ScrollViewTest, ADragThatStartsOnARowScrollsInsteadOfClicking) {
  int clicks = 0;
  auto& row = PlaceImage("Row", {0, 800}, {600, 200}, &content->Object()).Object().AddComponent<Button>();
  row.AddListener([&] { ++clicks; });
  // The touch begins and ends on the row's button, but the drag takes it over, so the release must
  // not count as a click.
  Drag({400, 800}, {0, 100});
  EXPECT_EQ(clicks, 0);
  EXPECT_FLOAT_EQ(scroll->ScrollOffset(), 100.0f);
}

}  // namespace
}  // namespace engine::ui
