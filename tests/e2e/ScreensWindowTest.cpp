#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_keycode.h>

#include <filesystem>
#include <string>

#include "app/VelmoraApp.h"
#include "engine/core/Scene.h"
#include "engine/platform/LocalClock.h"
#include "engine/platform/SystemLocale.h"
#include "engine/render/Camera.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "game/animation/GameScoreAnimation.h"
#include "game/screens/game/GameScreenEvents.h"
#include "game/screens/game/GameScreenViewHandler.h"
#include "game/screens/main/MainScreenViewHandler.h"
#include "game/screens/popups/PopupHandler.h"
#include "game/table/Card.h"
#include "game/table/Deck.h"
#include "scene/TableLayout.h"
#include "tests/e2e/ScreenShapes.h"
#include "tests/scenario/AppOptions.h"
#include "tests/scenario/MainScreenEntry.h"
#include "tests/scenario/ScenarioMouse.h"
#include "tests/scenario/TableRest.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using e2e::Language;
using e2e::Shape;
using e2e::SHAPES;

// The main screen and the game screen in a real window, in a language, at a phone's, a tablet's and a
// desktop's size: the main screen's morning and night, the table with its head-up display, a score balloon in
// flight, and the auto-complete offer. Each picture is saved for a look; what is sure is checked: the
// interface stays on the screen and no card lies under the top bar or the bottom panel.
class ScreensWindowTest : public ::testing::TestWithParam<Language> {
 protected:
  ScreensWindowTest() {
    engine::SystemLocale::OverrideForTest(GetParam().language);
    app_ = std::make_unique<VelmoraApp>(scenario::WindowOptions(folder_.Path() / "preferences.db"));
  }
  ~ScreensWindowTest() override {
    app_.reset();
    engine::SystemLocale::OverrideForTest(std::nullopt);
    engine::LocalClock::OverrideHourForTest(std::nullopt);
  }

  void Frames(int count) { app_->GetRuntime().AdvanceFrames(count); }
  void Resize(glm::ivec2 size) {
    SDL_SetWindowSize(app_->GetRuntime().GetWindow()->Handle(), size.x, size.y);
    for (int frame = 0; frame < 600 && app_->GetRuntime().Device().DrawableSize() != size; ++frame) Frames(1);
    ASSERT_EQ(app_->GetRuntime().Device().DrawableSize(), size) << "the window did not take its size";
    Frames(3);
  }
  void Save(const std::string& what, const Shape& shape) {
    Frames(2);
    const engine::Image image = app_->GetRuntime().Device().ReadPixels();
    std::filesystem::create_directories(VELMORA_SCREENSHOT_DIR);
    EXPECT_TRUE(engine::SavePng(image, std::filesystem::path(VELMORA_SCREENSHOT_DIR) /
                                           (what + "-" + GetParam().code + "-" + shape.name + ".png")));
  }
  engine::ui::Rect RectOf(engine::SceneObject& object) const {
    return engine::ui::RectTransform::Of(object).ScreenRect();
  }
  void ExpectOnScreen(engine::SceneObject& object, const std::string& what) const {
    const engine::ui::Rect rect = RectOf(object);
    const glm::vec2 screen(app_->GetRuntime().Device().DrawableSize());
    EXPECT_GE(rect.min.x, -1.0f) << what;
    EXPECT_GE(rect.min.y, -1.0f) << what;
    EXPECT_LE(rect.Max().x, screen.x + 1.0f) << what;
    EXPECT_LE(rect.Max().y, screen.y + 1.0f) << what;
  }
  // Every card's rectangle on the screen, from its corners as the camera sees them.
  void ExpectNoCardUnder(engine::SceneObject& bar, const std::string& what) const {
    const engine::ui::Rect barRect = RectOf(bar);
    const engine::Camera& camera = *engine::Camera::Main();
    const glm::vec2 half = scene::TableLayout::CARD_SIZE * 0.5f;
    for (const game::Card* card : app_->Table().deck->GetAllCards()) {
      const glm::vec3 centre = card->GetTransform().Position();
      const glm::vec2 low(camera.WorldToScreenPoint(centre - glm::vec3(half, 0.0f)));
      const glm::vec2 high(camera.WorldToScreenPoint(centre + glm::vec3(half, 0.0f)));
      const engine::ui::Rect cardRect = engine::ui::Rect::FromCorners(low, high);
      const engine::ui::Rect overlap = cardRect.Intersection(barRect);
      EXPECT_TRUE(overlap.size.x <= 1.0f || overlap.size.y <= 1.0f)
          << card->ToString() << " lies under the " << what;
    }
  }
  void WaitForPopup() {
    for (int frame = 0; frame < 120 && !app_->Popups().handler->IsPopupVisible(); ++frame) Frames(1);
    Frames(30);  // past its pop-in
  }

  engine::TemporaryFolder folder_;
  std::unique_ptr<VelmoraApp> app_;
};

TEST_P(ScreensWindowTest, MainScreenHudAndTheAutoCompleteOfferAtThreeSizes) {
  VelmoraApp& app = *app_;
  ASSERT_TRUE(scenario::WaitForMainScreen(app));
  for (const Shape& shape : SHAPES) {
    SCOPED_TRACE(shape.name);
    Resize(shape.size);
    game::MainScreenViewHandler& main = *app.MainScreen().view;
    main.ApplyMorningTheme();
    Save("main-morning", shape);
    main.ApplyNightTheme();
    Save("main-night", shape);
    ExpectOnScreen(main.logo->Object(), "logo");
    ExpectOnScreen(app.MainScreen().playButton->Object(), "play button");
  }

  // One deal, then the same match laid out again at each size, as a player resizing the window sees it.
  ASSERT_TRUE(scenario::PlayFromMainScreen(app));
  game::GameScreenViewHandler& hud = *app.GameScreen().view;
  engine::SceneObject& topBar = *app.GetRuntime().GetScene().Find("HUD Top Bar", true);
  engine::SceneObject& bottomPanel = hud.bottomPanel->Object();
  scenario::ScenarioMouse keyboard(app);
  for (const Shape& shape : SHAPES) {
    SCOPED_TRACE(shape.name);
    Resize(shape.size);
    ASSERT_TRUE(scenario::WaitUntilAtRest(app));
    Save("game", shape);
    ExpectOnScreen(topBar, "top bar");
    ExpectOnScreen(bottomPanel, "bottom panel");
    ExpectNoCardUnder(topBar, "top bar");
    ExpectNoCardUnder(bottomPanel, "bottom panel");

    // Points won on the waste's card rise in a balloon towards the score.
    const glm::vec2 screen(app.GetRuntime().Device().DrawableSize());
    app.GameScreen().scoreAnimation->StartAnimation({screen.x * 0.5f, screen.y * 0.55f, 0.0f}, 0, 10);
    Frames(14);
    Save("game-balloon", shape);

    app.GameScreen().events->ShowAutoCompletePopup();
    WaitForPopup();
    Save("game-auto-complete", shape);
    keyboard.PressKey(SDLK_ESCAPE);
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreensWindowTest,
                         ::testing::Values(Language{"en", engine::SystemLanguage::ENGLISH},
                                           Language{"de", engine::SystemLanguage::GERMAN}),
                         [](const auto& info) { return std::string(info.param.code); });

}  // namespace
