#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "engine/core/Scene.h"
#include "engine/platform/Runtime.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/EventSystem.h"
#include "engine/web/WebPageView.h"
#include "engine/web/WebViewWindow.h"
#include "game/localization/GameStringsLoader.h"
#include "game/localization/RulesPagePath.h"
#include "tests/support/TemporaryFolder.h"

namespace {

struct RulesShot {
  const char* name;
  engine::SystemLanguage language;
  int width;
  int height;
};

void PrintTo(const RulesShot& shot, std::ostream* out) { *out << shot.name; }

// The rules page in a real window, as the settings screen opens it: the page for the language with the
// texts of its string file, read at a phone's, a tablet's and a desktop's size. Each picture is saved for
// a look; the test checks what it can be sure of, and scrolls with the real keys and wheel.
class RulesPageWindowTest : public ::testing::TestWithParam<RulesShot> {
 protected:
  RulesPageWindowTest() : runtime_(Options()) {
    runtime_.GetScene().CreateObject("EventSystem").AddComponent<engine::ui::EventSystem>();
    const game::GameStrings strings = game::GameStringsLoader::Load(GetParam().language);
    engine::web::WebViewRequest request;
    request.pagePath = game::RulesPagePath::For(GetParam().language);
    request.title = strings.Rules;
    request.backText = strings.Back;
    request.onClosed = [this] { closed_ = true; };
    window_ = &engine::web::WebViewWindow::Open(runtime_.GetScene(), request);
  }

  engine::Runtime::Options Options() const {
    engine::Runtime::Options options;
    options.mode = engine::Runtime::Mode::WINDOW;
    options.preferencesFile = folder_.Path() / "preferences.db";
    options.window.width = GetParam().width;
    options.window.height = GetParam().height;
    return options;
  }

  engine::web::WebPageView& View() { return window_->PageView(); }

  // Waits, with a generous limit, until the condition holds after a drawn frame.
  template <class Condition>
  bool FramesUntil(Condition condition) {
    for (int frame = 0; frame < 600; ++frame) {
      runtime_.Frame(1.0 / 60.0);
      if (condition()) return true;
    }
    return false;
  }

  engine::Image Shot(const std::string& what) {
    engine::Image frame;
    FramesUntil([&] {
      frame = runtime_.Device().ReadPixels();
      return !frame.rgba.empty();
    });
    const std::filesystem::path file = std::filesystem::path(VELMORA_SCREENSHOT_DIR) /
                                       ("rules_page_" + std::string(GetParam().name) + "_" + what + ".png");
    EXPECT_TRUE(engine::Screenshot::Capture(runtime_.Device(), file)) << file;
    return frame;
  }

  static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
  static void PushKey(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    Push(event);
    event.type = SDL_KEYUP;
    Push(event);
  }

  // The left mouse button pressed at a window point (pixels from the top-left), moved up by `rise` over
  // a few frames and released, as a player's drag is reported.
  void MouseDrag(glm::ivec2 from, int rise) {
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = from.x;
    event.button.y = from.y;
    Push(event);
    runtime_.Frame(1.0 / 60.0);
    constexpr int STEPS = 8;
    for (int step = 1; step <= STEPS; ++step) {
      SDL_Event motion{};
      motion.type = SDL_MOUSEMOTION;
      motion.motion.state = SDL_BUTTON_LMASK;
      motion.motion.x = from.x;
      motion.motion.y = from.y - rise * step / STEPS;
      Push(motion);
      runtime_.Frame(1.0 / 60.0);
    }
    event.type = SDL_MOUSEBUTTONUP;
    event.button.y = from.y - rise;
    Push(event);
  }

  engine::TemporaryFolder folder_;
  engine::Runtime runtime_;
  engine::web::WebViewWindow* window_ = nullptr;
  bool closed_ = false;
};

// Pixels from the top-left corner of a frame read back with its rows from the top.
const std::uint8_t* PixelAt(const engine::Image& image, int x, int yFromTop) {
  return &image.rgba[(static_cast<std::size_t>(yFromTop) * image.width + x) * 4];
}

TEST_P(RulesPageWindowTest, ReadsAtTheTopAndInTheMiddleScrollsByDragKeysAndWheelAndClosesWithBack) {
  ASSERT_TRUE(FramesUntil([&] { return closed_ || View().ScrollRange() > 0; })) << "the page did not lay out";
  ASSERT_FALSE(closed_) << "the window closed by itself";
  EXPECT_EQ(View().Page().Width(), GetParam().width);
  EXPECT_TRUE(View().Page().UnknownElements().empty());

  const engine::Image top = Shot("top");
  ASSERT_FALSE(top.rgba.empty());
  // The title bar is dark and the page below it is cream paper.
  const std::uint8_t* bar = PixelAt(top, 2, 2);
  EXPECT_LT(bar[0] + bar[1] + bar[2], 150);
  const std::uint8_t* paper = PixelAt(top, 2, top.height - 3);
  EXPECT_GT(paper[0], 0xF0);
  EXPECT_GT(paper[2], 0xE0);

  ASSERT_TRUE(View().JumpTo("table"));
  Shot("layout");
  View().ScrollTo(View().ScrollRange() / 2);
  Shot("middle");

  // A drag up the page moves it up, and the page glides on to a stop.
  const int beforeDrag = View().ScrollOffset();
  const int rise = GetParam().height / 3;
  MouseDrag({GetParam().width / 2, GetParam().height * 3 / 4}, rise);
  EXPECT_TRUE(FramesUntil([&] { return View().GlideSpeed() == 0.0f; }));
  EXPECT_GE(View().ScrollOffset(), beforeDrag + rise - 2);

  PushKey(SDLK_END);
  EXPECT_TRUE(FramesUntil([&] { return View().ScrollOffset() == View().ScrollRange(); }));
  PushKey(SDLK_HOME);
  EXPECT_TRUE(FramesUntil([&] { return View().ScrollOffset() == 0; }));
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = -2;
  wheel.wheel.preciseY = -2.0f;
  wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  Push(wheel);
  EXPECT_TRUE(FramesUntil([&] { return View().ScrollOffset() == 2 * View().LineStep(); }));

  PushKey(SDLK_ESCAPE);
  EXPECT_TRUE(FramesUntil([&] { return closed_; }));
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, RulesPageWindowTest,
    ::testing::Values(RulesShot{"en_phone", engine::SystemLanguage::ENGLISH, 1080, 2220},
                      RulesShot{"en_tablet", engine::SystemLanguage::ENGLISH, 1536, 2048},
                      RulesShot{"en_desktop", engine::SystemLanguage::ENGLISH, 1920, 1080},
                      RulesShot{"de_phone", engine::SystemLanguage::GERMAN, 1080, 2220},
                      RulesShot{"de_tablet", engine::SystemLanguage::GERMAN, 1536, 2048},
                      RulesShot{"de_desktop", engine::SystemLanguage::GERMAN, 1920, 1080}),
    [](const ::testing::TestParamInfo<RulesShot>& info) { return std::string(info.param.name); });

}  // namespace
