/*
 * Drives a WebPageView by drags, flicks, keys, the wheel, links and a resized canvas, and compares
 * its scroll offset and the bands it draws with what the page should show. The fixture writes a
 * tall page into a data folder of its own, opens it and refreshes the view before each test.
 * Touches come from the UI fixture, keys go into the fixture's Input and wheel turns into SDL's
 * queue; keys and wheel take effect when the scene's frame calls run.
 */
#include <SDL.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/web/WebPageView.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/engine/web/WebPageFolder.h"

namespace engine::web {
namespace {

// A 1000-pixel view over a page about four times as tall, with a link on its first line to its last line.
class WebPageViewTest : public ui::UiFixture {
 protected:
  static constexpr int VIEW_HEIGHT = 1000;

  WebPageViewTest() {
    Input::SetCurrent(&input);
    SceneObject& object = Place("Page", {0, 0}, {1080, VIEW_HEIGHT});
    view = &object.AddComponent<WebPageView>();
    // At 20 pixels a line the page is about 20 + 4000 + 20 = 4040 pixels tall, which leaves a
    // scroll range of about 4040 - 1000 = 3040.
    view->SetBodyFontSize(20.0f);
    const std::string page = folder.Write(
        "tall.html",
        "<body style=\"margin:0; line-height:1\"><p style=\"margin:0\"><a href=\"#end\">Tothebottom</a></p>"
        "<div style=\"height:4000px\"></div><p id=\"end\" style=\"margin:0\">End</p></body>");
    // An EXPECT, because gtest's fatal assertions cannot be used in a constructor.
    EXPECT_TRUE(view->Open(page));
    // Tests read the scroll range straight away, so the opened page has to be brought up to date
    // first.
    view->Refresh();
  }
  // Runs before the members are destroyed, so the current input never points at an Input that is
  // gone.
  ~WebPageViewTest() override { Input::SetCurrent(nullptr); }

  // Screen y grows upwards, so a positive distance pushes the page up and raises the scroll
  // offset. No frame calls run here, so the offset read afterwards comes from the drag and not
  // from a glide.
  void Drag(glm::vec2 from, float by) {
    Touch(TouchPhase::BEGAN, from);
    Touch(TouchPhase::MOVED, from + glm::vec2(0, by * 0.5f));
    Touch(TouchPhase::MOVED, from + glm::vec2(0, by));
    Touch(TouchPhase::ENDED, from + glm::vec2(0, by));
    view->Refresh();
  }

  // Each press begins a new input frame, so pressing the same key twice in a row counts as two
  // presses. The frame calls then let the view act on it.
  void PressKey(SDL_Keycode key) {
    input.BeginFrame();
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    input.HandleEvent(event);
    scene.RunFrameCalls();
  }

  // The page rows a band shows on the screen must be those the scroll offset puts there.
  void ExpectBandsCoverTheView() {
    // Called for the frame it draws, whose commands are counted next; the labels it returns are
    // not needed.
    DrawnLabels();
    int covered = 0;
    for (const DrawCommand& command : device.LastFrameCommands()) {
      if (command.label.rfind("Page band ", 0) == 0) ++covered;
    }
    // The last visible row is offset + height - 1, capped at the page's last row. If bands were
    // 512 pixels, offset 300 in a 1000-pixel view would show rows 300 to 1299, which are bands 0
    // to 2, so three.
    const int first = view->ScrollOffset() / WebPageView::BAND_PIXELS;
    const int last =
        std::min((view->ScrollOffset() + view->ViewportPixels().y - 1) / WebPageView::BAND_PIXELS,
                 (view->Page().Height() - 1) / WebPageView::BAND_PIXELS);
    EXPECT_EQ(covered, last - first + 1);
    EXPECT_EQ(view->ShownBandCount(), last - first + 1);
  }

  // Built before the constructor's body runs, so resources already come from this folder when the
  // page is written and opened.
  WebPageFolder folder;
  Input input;
  // Belongs to the scene object it was added to; the fixture only refers to it.
  WebPageView* view = nullptr;
};

TEST_F(WebPageViewTest, DraggingScrollsATallPageToItsEndAndBack) {
  const int range = view->ScrollRange();
  EXPECT_GT(range, 3000);
  EXPECT_EQ(view->ScrollOffset(), 0);
  ExpectBandsCoverTheView();

  // Each drag goes on from where the one before ended: 0 to 300, then stopped at the range, 250
  // back from there, and stopped at 0. The order of the rows therefore matters.
  const struct {
    const char* what;
    float by;
    int offset;
  } cases[] = {{"up a little", 300.0f, 300},
               {"far past the end", 20000.0f, range},
               {"back a little", -250.0f, range - 250},
               {"far past the top", -20000.0f, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Drag({540, 500}, c.by);
    EXPECT_EQ(view->ScrollOffset(), c.offset);
    ExpectBandsCoverTheView();
  }
}

TEST_F(WebPageViewTest, APageLetGoWhileMovingGlidesOnAndComesToRestButNotWhenHeldStill) {
  // Frames of 1/60 s: a finger moving 30 pixels a frame up the page, then lifted at once or after a pause.
  const auto frame = [&] {
    Time::BeginFrame(Time::FRAME_SECONDS);
    scene.RunFrameCalls();
  };
  // Six steps of 30 pixels in 1/60 s each make 180 pixels at about 1800 pixels a second, well
  // above the 1000 expected of the glide. A pause of 0.3 s is about 18 frames without movement,
  // after which lifting must start no glide.
  const auto flick = [&](double pauseBeforeLifting) {
    glm::vec2 finger{540, 300};
    Time::BeginFrame(Time::FRAME_SECONDS);
    Touch(TouchPhase::BEGAN, finger);
    for (int i = 0; i < 6; ++i) {
      Time::BeginFrame(Time::FRAME_SECONDS);
      finger.y += 30.0f;
      Touch(TouchPhase::MOVED, finger);
    }
    // The finger rests: time passes with no report from it.
    for (double held = 0; held < pauseBeforeLifting; held += Time::FRAME_SECONDS) {
      Time::BeginFrame(Time::FRAME_SECONDS);
    }
    Touch(TouchPhase::ENDED, finger);
  };

  EXPECT_TRUE(view->NeedsFrame().IsNone()) << "a page at rest waits for input";
  flick(0.0);
  const int released = view->ScrollOffset();
  EXPECT_GT(view->GlideSpeed(), 1000.0f);
  EXPECT_TRUE(view->NeedsFrame().IsNow()) << "the idle loop must draw the glide";
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_GT(view->ScrollOffset(), released + 100) << "the page glides on";
  // The limit of 300 frames, five seconds, turns a glide that never ends into a failed check
  // instead of a hanging test.
  for (int i = 0; i < 300 && view->GlideSpeed() != 0.0f; ++i) frame();
  EXPECT_EQ(view->GlideSpeed(), 0.0f);
  EXPECT_TRUE(view->NeedsFrame().IsNone()) << "a glide that stopped lets the loop sleep";
  const int rest = view->ScrollOffset();
  frame();
  EXPECT_EQ(view->ScrollOffset(), rest) << "and comes to rest";
  EXPECT_LT(rest, released + 2000) << "within a screen or two";

  view->ScrollTo(0);
  flick(0.3);
  const int held = view->ScrollOffset();
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_EQ(view->ScrollOffset(), held);

  flick(0.0);
  // The key arrives in the middle of a glide. Had the glide gone on, the ten frames after it would
  // have carried the page away from the top again.
  PressKey(SDLK_HOME);
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_EQ(view->ScrollOffset(), 0) << "a key stops the glide";
}

TEST_F(WebPageViewTest, KeysScrollByLinesByScreensAndToEitherEnd) {
  const int line = view->LineStep();
  // A screen step is one line short of the view, so a line stays visible across it.
  const int screen = VIEW_HEIGHT - line;
  const int range = view->ScrollRange();
  // Offsets build up from row to row. Page down from one line gives line + (1000 - line) = 1000,
  // and page up returns to one line. The repeated up at 0 and the down at the end check that keys
  // stop at both limits.
  const struct {
    SDL_Keycode key;
    int offset;
  } cases[] = {{SDLK_DOWN, line},   {SDLK_DOWN, 2 * line}, {SDLK_UP, line}, {SDLK_PAGEDOWN, line + screen},
               {SDLK_PAGEUP, line}, {SDLK_UP, 0},          {SDLK_UP, 0},    {SDLK_END, range},
               {SDLK_DOWN, range},  {SDLK_HOME, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(SDL_GetKeyName(c.key));
    PressKey(c.key);
    EXPECT_EQ(view->ScrollOffset(), c.offset);
  }
}

TEST_F(WebPageViewTest, TheWheelScrollsByLines) {
  // Wheel turns travel through SDL's own event queue, which needs the events subsystem running.
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
  const auto turn = [](int notches) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.y = notches;
    event.wheel.preciseY = static_cast<float>(notches);
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    SDL_PushEvent(&event);
  };
  turn(-3);
  scene.RunFrameCalls();
  EXPECT_EQ(view->ScrollOffset(), 3 * view->LineStep()) << "turning towards the player shows what lies below";
  turn(1);
  scene.RunFrameCalls();
  EXPECT_EQ(view->ScrollOffset(), 2 * view->LineStep());
  // Leftover events are dropped so that a later test does not receive them.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

TEST_F(WebPageViewTest, ALinkToAnAnchorJumpsToIt) {
  // Ten pixels below the view's top edge is the middle of the 20-pixel first line, where the link
  // stands.
  Tap({20, VIEW_HEIGHT - 10});
  const std::optional<int> end = view->Page().AnchorTop("end");
  ASSERT_TRUE(end.has_value());
  // The anchor lies at about 4020, beyond the range of about 3040, so the jump ends at the bottom
  // of the page.
  EXPECT_EQ(view->ScrollOffset(), std::min(*end, view->ScrollRange()));
  EXPECT_GT(view->ScrollOffset(), 3000);
  EXPECT_FALSE(view->JumpTo("nowhere"));
}

TEST_F(WebPageViewTest, AResizedWindowLaysThePageOutAgainAndKeepsTheReadersPlace) {
  view->ScrollTo(view->ScrollRange() / 2);
  view->Refresh();
  canvas->SetScreenSize({540, 1110});
  view->Refresh();
  EXPECT_EQ(view->Page().Width(), 540);
  // The place is kept as a share of the range, not as a pixel offset, because the new layout
  // changes the range. Two pixels allow for rounding.
  EXPECT_NEAR(view->ScrollOffset(), view->ScrollRange() / 2, 2);
  ExpectBandsCoverTheView();
}

TEST_F(WebPageViewTest, ABrokenPageOpensAndShowsItsText) {
  std::string drawn;
  const std::string page =
      folder.Write("broken.html", "<html><body><h2>Rules<p>Deal <b>seven <table><tr><td>piles");
  EXPECT_TRUE(view->Open(page));
  // Set after opening and before refreshing, because the words are reported while the refresh
  // draws.
  view->Page().SetTextListener([&](const std::string& word) { drawn += word + " "; });
  view->Refresh();
  EXPECT_NE(drawn.find("Rules"), std::string::npos) << drawn;
  EXPECT_NE(drawn.find("piles"), std::string::npos) << drawn;
  EXPECT_EQ(view->ScrollRange(), 0);
  ExpectBandsCoverTheView();
}

}  // namespace
}  // namespace engine::web
