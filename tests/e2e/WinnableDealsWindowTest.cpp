/*
 * Takes the app through one pass per language, each with a new app and a new preferences folder. A
 * pass turns the winnable-deals switch on from the main screen, then deals a fixed seed, waits for
 * the background search to call the table lost, and clicks the tip button to bring up the notice.
 * The texts are compared with the loaded strings, and pictures are saved at both window sizes. The
 * steps depend on each other, so the ones later steps need are asserted.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "app/VelmoraApp.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/SystemLocale.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/localization/GameStringsLoader.h"
#include "game/screens/controls/CustomToggle.h"
#include "game/screens/game/GameScreenEvents.h"
#include "game/screens/game/GameScreenViewHandler.h"
#include "game/screens/main/MainScreenViewHandler.h"
#include "game/screens/popups/PopupHandler.h"
#include "game/settings/Preferences.h"
#include "game/solver/LostPositionWatch.h"
#include "game/table/Deck.h"
#include "tests/e2e/WindowMatch.h"
#include "tests/scenario/AppOptions.h"
#include "tests/scenario/MainScreenEntry.h"
#include "tests/scenario/ScenarioMouse.h"
#include "tests/scenario/TableRest.h"
#include "tests/support/TemporaryFolder.h"

namespace {

// A deal the solver proves lost in draw one.
constexpr int LOST_SEED = 103;

// The winnable-deals switch on the main screen and the notice of a lost table in a real window, at a phone's
// and a desktop's size, in English and German; each picture is saved for a look.
class WinnableDealsWindowTest : public ::testing::Test {
 protected:
  // The language override is set through a static call and would otherwise carry over into later
  // tests.
  ~WinnableDealsWindowTest() override { engine::SystemLocale::OverrideForTest(std::nullopt); }

  // The old mouse goes before the app it was built on, and the app before the folder its
  // preferences path points into. The language is overridden before the new app is built, so that
  // it starts in it. The new folder matters too: the switch turned on in the English pass must not
  // be stored for the German one, where the same click would turn it off.
  VelmoraApp& Launch(engine::SystemLanguage language) {
    mouse_.reset();
    app_.reset();
    folder_ = std::make_unique<engine::TemporaryFolder>();
    engine::SystemLocale::OverrideForTest(language);
    app_ = std::make_unique<VelmoraApp>(scenario::WindowOptions(folder_->Path() / "preferences.db"));
    mouse_ = std::make_unique<scenario::ScenarioMouse>(*app_);
    return *app_;
  }

  void Resize(glm::ivec2 size) {
    SDL_SetWindowSize(app_->GetRuntime().GetWindow()->Handle(), size.x, size.y);
    // The drawable may take the new size some frames after the request, so frames are stepped
    // until it matches, 600 at most. The assertion then tells a match from a wait that ran out.
    for (int frame = 0; frame < 600 && app_->GetRuntime().Device().DrawableSize() != size; ++frame)
      app_->GetRuntime().Frame(1.0 / 60.0);
    ASSERT_EQ(app_->GetRuntime().Device().DrawableSize(), size) << "the window did not take its size";
    app_->GetRuntime().AdvanceFrames(30);
  }

  // The picture at each size, named after what it shows and the language.
  void SaveAtEachSize(const std::string& name, const std::string& language) {
    for (const auto& [shape, size] :
         {std::pair{"1080x2220", glm::ivec2(1080, 2220)}, std::pair{"1920x1080", glm::ivec2(1920, 1080)}}) {
      Resize(size);
      e2e::SaveScreenshot(*app_, name + "-" + language + "-" + shape + ".png");
    }
  }

  void WaitUntilShown(const std::string& layout) {
    // The panel is looked up by the layout's name plus " Panel", so "YesNo Popup" finds "YesNo
    // Popup Panel".
    engine::SceneObject* panel = app_->GetRuntime().GetScene().Find(layout + " Panel", true);
    ASSERT_NE(panel, nullptr);
    for (int frame = 0; frame < 600; ++frame) {
      const auto* group = panel->Get<engine::ui::CanvasGroup>();
      // Being active is not enough: the panel must also have reached full scale and full opacity,
      // or the picture would show it halfway through its appearance.
      if (panel->ActiveInHierarchy() && panel->GetTransform().LocalScale().x == 1.0f && group != nullptr &&
          group->Alpha() == 1.0f)
        return;
      app_->GetRuntime().Frame(1.0 / 60.0);
    }
    FAIL() << layout << " never finished appearing";
  }

  // The search runs on a thread of its own: frames, and the clock, until it has answered for the table.
  bool WaitUntilTheTableIsProvedLost() {
    game::solver::LostPositionWatch& watch = *app_->GameScreen().events->lostPositionWatch;
    // The limit is in real time, not frames, because the speed of the search does not follow the
    // frame count. The short sleep after each frame leaves the search time to run.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < limit) {
      mouse_->StepFrame();
      if (watch.IsTableLost()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  }

  // Members are destroyed in reverse order, so the mouse goes first, then the app, then the
  // folder.
  std::unique_ptr<engine::TemporaryFolder> folder_;
  std::unique_ptr<VelmoraApp> app_;
  std::unique_ptr<scenario::ScenarioMouse> mouse_;
};

TEST_F(WinnableDealsWindowTest, TheSwitchAndTheNoticeInEnglishAndGermanAtAPhonesAndADesktopsSize) {
  for (const auto& [language, name] : {std::pair{engine::SystemLanguage::ENGLISH, "english"},
                                       std::pair{engine::SystemLanguage::GERMAN, "german"}}) {
    SCOPED_TRACE(name);
    VelmoraApp& app = Launch(language);
    ASSERT_TRUE(scenario::WaitForMainScreen(app));
    const game::GameStrings& strings = game::GameStringsLoader::GetGameStrings();
    game::MainScreenViewHandler& main = *app.MainScreen().view;
    EXPECT_EQ(main.winnableDealsText->GetText(), strings.WinnableDealsOnly);
    mouse_->Click(main.winnableDealsToggle->Object());
    // Shows that the click reached the stored preference and not just the toggle on screen.
    ASSERT_TRUE(game::Preferences::IsWinnableDealsOnly());
    SaveAtEachSize("winnable-switch", name);

    // The lost deal, dealt by the debug seed in place of the bank.
    game::Deck::SetChoosenGameSeed(LOST_SEED);
    ASSERT_TRUE(scenario::PlayFromMainScreen(app));
    // Makes sure the match really uses the chosen seed; with another deal the wait for a lost
    // table could run its full 60 seconds.
    ASSERT_EQ(game::Deck::GameSeed(), LOST_SEED);
    ASSERT_TRUE(WaitUntilTheTableIsProvedLost());
    app.GetRuntime().AdvanceFrames(31);
    mouse_->Click(app.GameScreen().view->tipButton->Object());
    WaitUntilShown("YesNo Popup");
    engine::SceneObject* title = app.GetRuntime().GetScene().Find("YesNo Popup Title", true);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Get<engine::ui::Text>()->GetText(), strings.NoWinningMovesRemain);
    SaveAtEachSize("no-winning-moves", name);
  }
}

}  // namespace
