/*
 * Opens the settings screen with the mouse, over the main screen or over a match, and checks which
 * sections show, whether each switch and style is applied, stored and shown again, and what the
 * back key closes. A test calls Make, then OpenOverMain or OpenOverMatch, and then works through
 * Settings and Click. Results are looked for in separate places, the view, the stored record and
 * the running game, so that a control that only looks changed is caught.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/VelmoraApp.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/ApplicationVersion.h"
#include "engine/platform/BuildKind.h"
#include "engine/platform/SystemLocale.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/web/WebPageView.h"
#include "engine/web/WebViewWindow.h"
#include "game/localization/GameStringsLoader.h"
#include "game/screens/ScreenNavigator.h"
#include "game/screens/controls/CustomToggle.h"
#include "game/screens/controls/UISelector.h"
#include "game/screens/popups/PopupHandler.h"
#include "game/screens/settings/ConfigurationScreenEvents.h"
#include "game/screens/settings/ConfigurationScreenViewHandler.h"
#include "game/screens/settings/ConfigurationSettingsSectionViewHandler.h"
#include "game/screens/settings/ConfigurationVersionSectionViewHandler.h"
#include "game/screens/settings/MatchActionsView.h"
#include "game/screens/settings/VisualConfigurationView.h"
#include "game/screens/settings/VisualPreviewer.h"
#include "game/settings/ConfigurationHandler.h"
#include "game/settings/ConfigurationPreferences.h"
#include "game/settings/SharedState.h"
#include "game/table/Card.h"
#include "game/table/Deck.h"
#include "game/table/Foundation.h"
#include "game/table/GameHandler.h"
#include "game/table/Stock.h"
#include "game/table/TableSpots.h"
#include "game/table/Waste.h"
#include "tests/scenario/AppOptions.h"
#include "tests/scenario/MainScreenEntry.h"
#include "tests/scenario/ScenarioMouse.h"
#include "tests/scenario/SettingsScreenEntry.h"
#include "tests/scenario/TableRest.h"
#include "tests/support/TemporaryFolder.h"

namespace {

// Reads through a fresh ConfigurationPreferences and not through the view or the running handler,
// so a test compares against the stored setting and not just the shown one. The result is a copy:
// call it again after a change.
game::Configuration Stored() { return game::ConfigurationPreferences().GetConfiguration(); }

// The app made with a build kind and a system language of the test's choosing, and the settings screen
// opened with the mouse as a player opens it.
class SettingsScreenTest : public ::testing::Test {
 protected:
  // The app goes first, so that it shuts down under the build kind and language it was made with.
  // The overrides are set through static calls and would otherwise carry over into later tests.
  ~SettingsScreenTest() override {
    app_.reset();
    engine::BuildKind::OverrideForTest(std::nullopt);
    engine::SystemLocale::OverrideForTest(std::nullopt);
  }

  // Both overrides come before the app is built, so that whatever it reads while being made
  // already sees them. A test that calls this in a loop resets app_ at the end of each pass;
  // otherwise the new app would be built while the old one was still alive on the same preferences
  // file.
  void Make(bool development = true, engine::SystemLanguage language = engine::SystemLanguage::ENGLISH) {
    engine::BuildKind::OverrideForTest(development);
    engine::SystemLocale::OverrideForTest(language);
    app_ = std::make_unique<VelmoraApp>(scenario::HeadlessOptions(folder_.Path() / "preferences.db"));
    mouse_ = std::make_unique<scenario::ScenarioMouse>(*app_);
  }

  VelmoraApp& App() { return *app_; }
  const scene::SettingsScreenHandles& Settings() { return app_->SettingsScreen(); }
  game::ConfigurationSettingsSectionViewHandler& Section() {
    return *Settings().view->configurationSettingsSectionViewHandler;
  }
  engine::SceneObject& Screen() { return app_->Screens().Screen(game::ScreenID::CONFIG); }
  game::PopupHandler& Popups() { return *app_->Popups().handler; }
  // Steps whole frames at 60 a second. The added half rounds to the nearest frame, so a product a
  // hair under a whole number loses none: 0.6 becomes 36.5 and is cut to 36.
  void Seconds(double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0 + 0.5); ++frame) mouse_->StepFrame();
  }
  // A part of the list scrolled into view first, since the list cuts away what lies outside it.
  void Click(engine::SceneObject& part) {
    scenario::ScrollSettingsTo(*app_, part);
    mouse_->Click(part);
  }
  void Click(engine::Component& part) { Click(part.Object()); }

  // A failed ASSERT in here only returns from this helper, not from the test, so callers wrap it
  // in ASSERT_NO_FATAL_FAILURE. The same holds for OpenOverMatch and Close.
  void OpenOverMain() {
    ASSERT_TRUE(scenario::WaitForMainScreen(*app_));
    mouse_->Click(app_->MainScreen().settingsButton->Object());
    ASSERT_TRUE(scenario::WaitForSettings(*app_, true)) << "the gear opens the settings";
  }
  void OpenOverMatch() {
    // Play is pressed only when no match is on screen. After Close over a match the game screen is
    // current again, so a test can open the settings twice over the same match.
    if (app_->Screens().navigator->CurrentScreen() != game::ScreenID::GAME) {
      ASSERT_TRUE(scenario::PlayFromMainScreen(*app_));
    }
    mouse_->Click(app_->GameScreen().menuButton->Object());
    ASSERT_TRUE(scenario::WaitForSettings(*app_, true)) << "the menu button opens the settings";
  }
  void Close() {
    mouse_->Click(Settings().closeButton->Object());
    ASSERT_TRUE(scenario::WaitForSettings(*app_, false));
  }

  // Asks about the whole hierarchy, so a part that is switched on inside a hidden section counts
  // as not shown. The pointer must not be null.
  static bool Shown(const engine::Component* part) { return part->Object().ActiveInHierarchy(); }
  static bool Shown(const engine::SceneObject& part) { return part.ActiveInHierarchy(); }

  engine::TemporaryFolder folder_;
  std::unique_ptr<VelmoraApp> app_;
  std::unique_ptr<scenario::ScenarioMouse> mouse_;
};

TEST_F(SettingsScreenTest, EachPresetShowsItsSectionsForTheScreenItComesOver) {
  // The first two flags are the input: what the screen opens over and which build kind runs. The
  // other four say which sections must then show. The version belongs to the main screen, and the
  // seed needs both a match and a development build.
  struct Case {
    const char* name;
    bool overMatch;
    bool development;
    bool visual;
    bool matchActions;
    bool version;
    bool seed;
  };
  for (const Case c : {Case{"over the main screen", false, true, false, false, true, false},
                       Case{"over a match", true, true, true, true, false, true},
                       Case{"over a match in a player's build", true, false, true, true, false, false}}) {
    SCOPED_TRACE(c.name);
    Make(c.development);
    // Set before the screen opens, so that the version text is filled from it.
    engine::ApplicationVersion::OverrideForTest("9.8.7");
    if (c.overMatch) {
      ASSERT_NO_FATAL_FAILURE(OpenOverMatch());
    } else {
      ASSERT_NO_FATAL_FAILURE(OpenOverMain());
    }
    // Cleared as soon as the screen is open, yet the check below still expects 9.8.7: the text
    // keeps what it was given on opening.
    engine::ApplicationVersion::OverrideForTest(std::nullopt);
    const game::ConfigurationScreenViewHandler& view = *Settings().view;
    EXPECT_TRUE(Shown(Settings().rulesButton)) << "help shows in both";
    EXPECT_EQ(Shown(*Section().visualContainer), c.visual);
    EXPECT_EQ(Shown(Settings().visual), c.visual);
    EXPECT_EQ(Shown(view.matchActionsView), c.matchActions);
    EXPECT_EQ(Shown(view.configurationVersionSectionViewHandler), c.version);
    EXPECT_EQ(Shown(Section().gameSeedLabelText), c.seed);
    for (const engine::Component* toggle : {Settings().moveByTouchToggle, Settings().rightHandedModeToggle,
                                            Settings().soundEffectsToggle, Settings().backgroundMusicToggle})
      EXPECT_TRUE(Shown(toggle));
    const game::GameStrings& strings = game::GameStringsLoader::GetGameStrings();
    EXPECT_EQ(view.titleText->GetText(), strings.Menu);
    if (c.version) {
      EXPECT_EQ(view.configurationVersionSectionViewHandler->versionText->GetText(), "9.8.7");
    }
    if (c.seed) {
      EXPECT_EQ(Section().gameSeedValueText->GetText(), std::to_string(game::Deck::GameSeed()));
    }
    if (c.matchActions) {
      EXPECT_EQ(view.matchActionsView->newGameLabel->GetText(), strings.NewGame);
    }
    // Ends this app before the next pass makes another one. The folder stays, so a later case
    // starts on what an earlier one stored.
    app_.reset();
  }
}

TEST_F(SettingsScreenTest, TheRulesButtonOpensThePageOfThePlayersLanguageAndItsBackKeyClosesOnlyIt) {
  struct Case {
    engine::SystemLanguage language;
    const char* page;
  };
  // German has a rules page of its own and Japanese gets the English one. The title must still
  // come from the strings of the player's language, so page and title are checked apart.
  for (const Case c : {Case{engine::SystemLanguage::GERMAN, "rules/de.html"},
                       Case{engine::SystemLanguage::JAPANESE, "rules/en.html"}}) {
    SCOPED_TRACE(c.page);
    Make(true, c.language);
    ASSERT_NO_FATAL_FAILURE(OpenOverMain());
    Click(*Settings().rulesButton);
    engine::web::WebViewWindow* page = Settings().events->RulesPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->PageView().PagePath(), c.page);
    const game::GameStrings strings = game::GameStringsLoader::Load(c.language);
    EXPECT_EQ(page->TitleText().GetText(), strings.Rules);

    // 36 frames, a little over half a second, so that the back key does not come right behind the
    // click that opened the page.
    Seconds(0.6);
    mouse_->PressKey(SDLK_ESCAPE);
    EXPECT_EQ(Settings().events->RulesPage(), nullptr) << "the back key closes the page";
    // Time for the settings to close as well, had the one key press reached both the page and the
    // screen under it.
    Seconds(0.6);
    EXPECT_TRUE(Screen().ActiveSelf()) << "and leaves the settings open";
    mouse_->PressKey(SDLK_ESCAPE);
    EXPECT_TRUE(scenario::WaitForSettings(*app_, false)) << "the next back key closes them";
    app_.reset();
  }
}

// To leave both means to leave them open here: the back key neither answers the popup nor closes
// the settings behind it.
TEST_F(SettingsScreenTest, TheBackKeyWithAPopupOverTheSettingsLeavesBoth) {
  Make();
  ASSERT_NO_FATAL_FAILURE(OpenOverMatch());
  Click(*Settings().quitButton);
  ASSERT_TRUE(Popups().IsPopupVisible());
  Seconds(0.6);
  mouse_->PressKey(SDLK_ESCAPE);
  // The check waits, so that a popup or screen that had started to close would be gone by now.
  Seconds(0.6);
  EXPECT_TRUE(Popups().IsPopupVisible());
  EXPECT_TRUE(Screen().ActiveSelf());
  EXPECT_TRUE(App().Match().Object().ActiveSelf());
}

TEST_F(SettingsScreenTest, EachSwitchAppliesAndStoresItsSettingAtOnceAndShowsItNextTime) {
  struct Case {
    const char* name;
    // Pointers to members, so that one row names both the switch and its field in the record. The
    // switch is looked up through Settings() at each use, also after the screen was closed and
    // opened again.
    game::CustomToggle* scene::SettingsScreenHandles::*toggle;
    bool game::Configuration::*stored;
    // Asks the running game whether the setting is in force, apart from what the switch shows and
    // the record holds.
    std::function<bool()> applied;
  };
  Make();
  ASSERT_NO_FATAL_FAILURE(OpenOverMatch());
  const game::Stock& stock = *App().Table().tableSpots->stock;
  const std::vector<Case> cases = {
      {"move by touch", &scene::SettingsScreenHandles::moveByTouchToggle,
       &game::Configuration::MoveByTouching, [] { return game::ConfigurationHandler::MoveByTouching(); }},
      {"right handed", &scene::SettingsScreenHandles::rightHandedModeToggle,
       &game::Configuration::RightHandedMode,
       [&stock] { return stock.GetTransform().LocalPosition() == stock.rightHandedSpotPosition; }},
      {"sound effects", &scene::SettingsScreenHandles::soundEffectsToggle, &game::Configuration::SoundEffects,
       [] { return game::SharedState::Current().soundEffects; }},
      {"music", &scene::SettingsScreenHandles::backgroundMusicToggle, &game::Configuration::BackgroundMusic,
       [] { return game::SharedState::Current().backgroundMusic; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game::CustomToggle& toggle = *(Settings().*c.toggle);
    // All four settings are on in an empty store, so a single click turns each off. The lines
    // after it then look for that in three places: the switch, the record and the game.
    EXPECT_TRUE(toggle.Enabled()) << "shows the stored default";
    Click(toggle);
    EXPECT_FALSE(toggle.Enabled());
    EXPECT_FALSE(Stored().*c.stored);
    EXPECT_FALSE(c.applied());
  }
  // The piles stay where they are; the stock's side and the foundations move with the cards on them.
  const game::TableSpots& spots = *App().Table().tableSpots;
  // The loop above turned right-handed mode off, so the waste and the foundations must now be at
  // their left-handed positions.
  EXPECT_EQ(spots.waste->GetTransform().LocalPosition(), spots.waste->leftHandedSpotPosition);
  for (const game::Foundation* foundation : spots.foundations)
    EXPECT_EQ(foundation->GetTransform().LocalPosition(), foundation->leftHandedSpotPosition);
  EXPECT_TRUE(scenario::WaitUntilAtRest(App()));

  ASSERT_NO_FATAL_FAILURE(Close());
  ASSERT_NO_FATAL_FAILURE(OpenOverMatch());
  for (const Case& c : cases) EXPECT_FALSE((Settings().*c.toggle)->Enabled()) << c.name;
  // Inside the loop each switch was checked only against its own field. One record with all four
  // off shows that storing a later switch did not turn an earlier one on again.
  const game::Configuration off = Stored();
  EXPECT_FALSE(off.MoveByTouching || off.RightHandedMode || off.SoundEffects || off.BackgroundMusic);
}

TEST_F(SettingsScreenTest, APickedStyleGoesOnTheTableAndThePreviewAndTheSamePickTwiceWritesOnce) {
  Make();
  ASSERT_NO_FATAL_FAILURE(OpenOverMatch());
  game::VisualConfigurationView& visual = *Settings().visual;
  // The row index is also the tab index: 0 for backgrounds, 1 for card faces, 2 for card backs.
  // One row shows at a time, so a choice can be clicked only after its tab.
  const auto rowShown = [&](int row) { return Shown(visual.visualSelectors[static_cast<std::size_t>(row)]); };
  EXPECT_TRUE(rowShown(0) && !rowShown(1) && !rowShown(2)) << "the first tab's row";

  Click(*Settings().tabButtons[1]);
  EXPECT_TRUE(!rowShown(0) && rowShown(1) && !rowShown(2));
  // The enum value is used as the index of the choice button, the selector entry and the style, so
  // all of them have to keep the order of the enum.
  constexpr int BOLD = static_cast<int>(game::CardFaceType::BOLD);
  engine::ui::Button& bold = *Settings().choiceButtons[1][BOLD];
  Click(bold);
  const game::ConfigurationHandler& themes = *App().Table().configurationHandler;
  const game::CardFaceStyle& style = *themes.GetCardFaceStyle(BOLD);
  EXPECT_EQ(Stored().CardFaceType, game::CardFaceType::BOLD);
  EXPECT_EQ(visual.SelectedCardFaceType(), game::CardFaceType::BOLD);
  // The preview shows the first sprite of the sheet, which is the ace of spades, as the check on
  // the deck further down bears out.
  EXPECT_EQ(visual.visualPreviewer->cardFacePreview->GetSprite(), style.CardFaceSpriteSheet.front());
  const game::UISelector& faces = *visual.visualSelectors[1];
  EXPECT_EQ(faces.CurrentSelection(), BOLD);
  // The highlight is an alpha of 1 on the chosen entry and 0 on the others, so the entry chosen
  // before must have been cleared too.
  for (int index = 0; index < static_cast<int>(faces.Selectors().size()); ++index)
    EXPECT_EQ(faces.Selectors()[static_cast<std::size_t>(index)]->Alpha(), index == BOLD ? 1.0f : 0.0f)
        << index;
  for (const game::Card* card : App().Table().deck->GetAllCards()) {
    if (card->ToString() == "ACE SPADES") {
      EXPECT_EQ(card->Face().GetSprite(), style.CardFaceSpriteSheet.front()) << "the faces are repainted";
    }
  }

  // The same record written differently: a second write would put the program's own text back.
  engine::PreferenceStore& store = engine::PreferenceStore::Current();
  const std::string respaced = " " + store.GetString(game::ConfigurationPreferences::CONFIGURATION) + " ";
  store.SetString(game::ConfigurationPreferences::CONFIGURATION, respaced);
  // The preview and the highlight are spoiled by hand, so that the second pick has something to
  // put right. It must restore both and still leave the stored text alone.
  visual.visualPreviewer->cardFacePreview->SetSprite(nullptr);
  faces.Selectors()[BOLD]->SetAlpha(0.0f);
  // Keeps the second click well apart from the first, so that what is tested is the repeated
  // choice and not two quick presses.
  Seconds(0.6);
  Click(bold);
  EXPECT_EQ(store.GetString(game::ConfigurationPreferences::CONFIGURATION), respaced) << "nothing written";
  EXPECT_EQ(visual.visualPreviewer->cardFacePreview->GetSprite(), style.CardFaceSpriteSheet.front())
      << "the preview is set again";
  EXPECT_EQ(faces.Selectors()[BOLD]->Alpha(), 1.0f) << "and so is the highlight";

  Click(*Settings().tabButtons[2]);
  constexpr int DARK = static_cast<int>(game::CardBackType::DARK);
  Click(*Settings().choiceButtons[2][DARK]);
  const auto& back = themes.GetCardBackStyle(DARK)->CardBack;
  EXPECT_EQ(Stored().CardBackType, game::CardBackType::DARK);
  // One card is looked at for the whole deck.
  EXPECT_EQ(App().Table().deck->GetAllCards().front()->Back().GetSprite(), back);
  EXPECT_EQ(visual.visualPreviewer->leftCardBackPreview->GetSprite(), back);
  EXPECT_EQ(visual.visualPreviewer->rightCardBackPreview->GetSprite(), back);

  Click(*Settings().tabButtons[0]);
  constexpr int RED = static_cast<int>(game::BackgroundType::RED);
  Click(*Settings().choiceButtons[0][RED]);
  const game::BackgroundStyle& red = *themes.GetBackgroundeStyle(RED);
  EXPECT_EQ(Stored().BackgroundType, game::BackgroundType::RED);
  // A background style brings a sprite, a colour and a pattern. All three are checked, since
  // setting only some of them would mix two styles.
  EXPECT_EQ(visual.visualPreviewer->tableBackground->GetSprite(), red.Preview);
  EXPECT_EQ(visual.visualPreviewer->tableBackground->GetColor(), red.SkyboxColor);
  EXPECT_EQ(visual.visualPreviewer->tableBackgroundPattern->GetSprite(), red.BackgroundPattern);
}

TEST_F(SettingsScreenTest, OpenedOverTheMainScreenFirstItStillShowsTheStoredLooksOverAMatch) {
  Make();
  game::Configuration chosen;
  chosen.CardBackType = game::CardBackType::FLOWERS;
  chosen.BackgroundType = game::BackgroundType::BLACK;
  // Saved straight to the store without a click, so the selectors can show these looks only by
  // reading them from the record.
  game::ConfigurationPreferences().SaveConfiguration(chosen);
  // Over the main screen the visual section is hidden. This first opening must not keep the later
  // one, over a match, from showing the stored looks.
  ASSERT_NO_FATAL_FAILURE(OpenOverMain());
  ASSERT_NO_FATAL_FAILURE(Close());
  ASSERT_NO_FATAL_FAILURE(OpenOverMatch());
  const game::VisualConfigurationView& visual = *Settings().visual;
  EXPECT_EQ(visual.visualSelectors[0]->CurrentSelection(), static_cast<int>(game::BackgroundType::BLACK));
  EXPECT_EQ(visual.visualSelectors[2]->CurrentSelection(), static_cast<int>(game::CardBackType::FLOWERS));
  EXPECT_EQ(visual.visualPreviewer->leftCardBackPreview->GetSprite(),
            App()
                .Table()
                .configurationHandler->GetCardBackStyle(static_cast<int>(game::CardBackType::FLOWERS))
                ->CardBack);
}

}  // namespace
