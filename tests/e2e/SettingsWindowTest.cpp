#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/VelmoraApp.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/SystemLocale.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Button.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/screens/ScreenNavigator.h"
#include "game/screens/controls/CustomToggle.h"
#include "game/screens/controls/UISelector.h"
#include "game/screens/settings/ConfigurationScreenViewHandler.h"
#include "game/screens/settings/MatchActionsView.h"
#include "game/screens/settings/VisualConfigurationView.h"
#include "game/settings/ConfigurationHandler.h"
#include "game/table/Stock.h"
#include "game/table/TableSpots.h"
#include "tests/e2e/ScreenShapes.h"
#include "tests/scenario/AppOptions.h"
#include "tests/scenario/MainScreenEntry.h"
#include "tests/scenario/ScenarioMouse.h"
#include "tests/scenario/SettingsScreenEntry.h"
#include "tests/scenario/TableRest.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using e2e::Language;
using e2e::Shape;
using e2e::SHAPES;

constexpr glm::ivec2 SMALL_WINDOW{360, 740};

// The settings screen in a real window, in a language, at a phone's, a tablet's and a desktop's size: over
// the main screen, then over a match with each visual tab, the match actions, and the table's side switched
// while the match is open. One app runs through every size; each picture is saved for a look, and what is
// sure is checked: the panel stays on the screen and a switched side moves the stock at once.
class SettingsWindowTest : public ::testing::TestWithParam<Language> {
 protected:
  SettingsWindowTest() {
    engine::SystemLocale::OverrideForTest(GetParam().language);
    app_ = std::make_unique<VelmoraApp>(scenario::WindowOptions(folder_.Path() / "preferences.db"));
    mouse_ = std::make_unique<scenario::ScenarioMouse>(*app_);
  }
  ~SettingsWindowTest() override {
    mouse_.reset();
    app_.reset();
    engine::SystemLocale::OverrideForTest(std::nullopt);
  }

  VelmoraApp& App() { return *app_; }
  const scene::SettingsScreenHandles& Settings() { return app_->SettingsScreen(); }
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
    EXPECT_TRUE(
        engine::SavePng(image, std::filesystem::path(VELMORA_SCREENSHOT_DIR) /
                                   ("settings-" + what + "-" + GetParam().code + "-" + shape.name + ".png")));
  }
  void ExpectPanelOnScreen() {
    const engine::ui::Rect rect = engine::ui::RectTransform::Of(*Settings().panel).ScreenRect();
    const glm::vec2 screen(app_->GetRuntime().Device().DrawableSize());
    EXPECT_GE(rect.min.x, -1.0f);
    EXPECT_GE(rect.min.y, -1.0f);
    EXPECT_LE(rect.Max().x, screen.x + 1.0f);
    EXPECT_LE(rect.Max().y, screen.y + 1.0f);
  }
  // A part of the list scrolled to the top of its view and clicked.
  void Click(engine::SceneObject& part) {
    scenario::ScrollSettingsTo(*app_, part);
    Frames(1);
    mouse_->Click(part);
  }

  engine::TemporaryFolder folder_;
  std::unique_ptr<VelmoraApp> app_;
  std::unique_ptr<scenario::ScenarioMouse> mouse_;
};

TEST_P(SettingsWindowTest, OverTheMainScreenAndOverAMatchWithEachTabAndTheSideSwitchedLive) {
  ASSERT_TRUE(scenario::WaitForMainScreen(App()));
  for (const Shape& shape : SHAPES) {
    SCOPED_TRACE(shape.name);
    ASSERT_NO_FATAL_FAILURE(Resize(shape.size));
    mouse_->Click(App().MainScreen().settingsButton->Object());
    ASSERT_TRUE(scenario::WaitForSettings(App(), true));
    ExpectPanelOnScreen();
    Save("main", shape);
    mouse_->PressKey(SDLK_ESCAPE);
    ASSERT_TRUE(scenario::WaitForSettings(App(), false));
  }

  // Dealt in a small window: the deal's many frames are drawn at a fraction of the cost.
  ASSERT_NO_FATAL_FAILURE(Resize(SMALL_WINDOW));
  ASSERT_TRUE(scenario::PlayFromMainScreen(App()));
  const game::Stock& stock = *App().Table().tableSpots->stock;
  const game::VisualConfigurationView& visual = *Settings().visual;
  for (const Shape& shape : SHAPES) {
    SCOPED_TRACE(shape.name);
    ASSERT_NO_FATAL_FAILURE(Resize(shape.size));
    ASSERT_TRUE(scenario::WaitUntilAtRest(App()));
    mouse_->Click(App().GameScreen().menuButton->Object());
    ASSERT_TRUE(scenario::WaitForSettings(App(), true));
    ExpectPanelOnScreen();
    Save("match", shape);

    const char* tabs[] = {"backgrounds", "faces", "backs"};
    for (int tab = 0; tab < 3; ++tab) {
      Click(Settings().tabButtons[static_cast<std::size_t>(tab)]->Object());
      EXPECT_TRUE(visual.visualSelectors[static_cast<std::size_t>(tab)]->Object().ActiveInHierarchy());
      // A different look at each size, picked on the row as a player picks it.
      const auto& choices = Settings().choiceButtons[static_cast<std::size_t>(tab)];
      const std::size_t pick = (static_cast<std::size_t>(&shape - SHAPES) + 1) % choices.size();
      mouse_->Click(choices[pick]->Object());
      scenario::ScrollSettingsTo(App(), visual.Object());
      Save(std::string("match-") + tabs[tab], shape);
    }
    EXPECT_EQ(static_cast<std::size_t>(App().Table().configurationHandler->GetConfiguration().CardBackType),
              (static_cast<std::size_t>(&shape - SHAPES) + 1) % Settings().choiceButtons[2].size());

    Settings().scrollView->SetVerticalPosition(0.0f);
    EXPECT_TRUE(Settings().view->matchActionsView->Object().ActiveInHierarchy());
    Save("match-end", shape);

    // The side switched with the settings over the match: the stock goes across at once.
    Settings().scrollView->SetVerticalPosition(1.0f);
    Frames(1);
    game::CustomToggle& side = *Settings().rightHandedModeToggle;
    const bool wasRight = side.Enabled();
    mouse_->Click(side.Object());
    EXPECT_NE(side.Enabled(), wasRight);
    EXPECT_EQ(stock.GetTransform().LocalPosition(),
              wasRight ? stock.leftHandedSpotPosition : stock.rightHandedSpotPosition);
    mouse_->PressKey(SDLK_ESCAPE);
    ASSERT_TRUE(scenario::WaitForSettings(App(), false));
    ASSERT_TRUE(scenario::WaitUntilAtRest(App()));
    Save(wasRight ? "game-left-handed" : "game-right-handed", shape);
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, SettingsWindowTest,
                         ::testing::Values(Language{"en", engine::SystemLanguage::ENGLISH},
                                           Language{"de", engine::SystemLanguage::GERMAN}),
                         [](const auto& info) { return std::string(info.param.code); });

}  // namespace
