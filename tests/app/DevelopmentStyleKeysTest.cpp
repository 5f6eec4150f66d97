/*
 * Presses the style keys F5 to F8 during a match and compares the stored configuration with the
 * expected one. The build kind is overridden before the app is made and restored after the app is
 * gone, which the order of the fixture's members ensures. Development builds step face, back,
 * background and stock side; with the override at false the same keys must change nothing.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <optional>

#include "app/VelmoraApp.h"
#include "engine/platform/BuildKind.h"
#include "game/settings/ConfigurationHandler.h"
#include "game/settings/ConfigurationPreferences.h"
#include "game/table/Stock.h"
#include "game/table/TableSpots.h"
#include "tests/scenario/AppOptions.h"
#include "tests/scenario/MainScreenEntry.h"
#include "tests/scenario/ScenarioMouse.h"
#include "tests/scenario/TableRest.h"
#include "tests/support/TemporaryFolder.h"

namespace {

// Stands in for one build kind while the app is made, since the keys exist only in development builds.
class BuildKindFor {
 public:
  explicit BuildKindFor(bool development) { engine::BuildKind::OverrideForTest(development); }
  // Empty takes the override away, so the next test starts from the real build kind.
  ~BuildKindFor() { engine::BuildKind::OverrideForTest(std::nullopt); }
  // A copy would clear the override when it died, while the original still counted on it.
  BuildKindFor(const BuildKindFor&) = delete;
  BuildKindFor& operator=(const BuildKindFor&) = delete;
};

game::Configuration Stored() { return game::ConfigurationPreferences().GetConfiguration(); }

class DevelopmentStyleKeysTest : public ::testing::Test {
 protected:
  explicit DevelopmentStyleKeysTest(bool development = true)
      : kind_(development), app_(scenario::HeadlessOptions(folder_.Path() / "preferences.db")) {}

  engine::TemporaryFolder folder_;
  BuildKindFor kind_;
  VelmoraApp app_;
  scenario::ScenarioMouse keyboard_{app_};
};

TEST_F(DevelopmentStyleKeysTest, EachKeyStepsItsLookAndStoresItAtOnce) {
  ASSERT_TRUE(scenario::PlayFromMainScreen(app_));
  keyboard_.PressKey(SDLK_F5);
  keyboard_.PressKey(SDLK_F5);
  keyboard_.PressKey(SDLK_F6);
  // As many presses as there are backgrounds lead back to the first, and the one after the loop
  // moves on to BLUE.
  for (int press = 0; press < game::BACKGROUND_TYPE_COUNT; ++press) keyboard_.PressKey(SDLK_F7);
  keyboard_.PressKey(SDLK_F7);
  // Fields not set below keep their defaults, so the comparison also shows that no other setting
  // moved.
  game::Configuration expected;
  expected.CardFaceType = game::CardFaceType::BOLD;
  expected.CardBackType = game::CardBackType::PURPLE_WAVES;
  expected.BackgroundType = game::BackgroundType::BLUE;  // once round all of them, and one on
  EXPECT_EQ(Stored(), expected);

  const game::Stock& stock = *app_.Table().tableSpots->stock;
  keyboard_.PressKey(SDLK_F8);
  EXPECT_FALSE(Stored().RightHandedMode);
  EXPECT_EQ(stock.GetTransform().LocalPosition(), stock.leftHandedSpotPosition);
  keyboard_.PressKey(SDLK_F8);
  EXPECT_TRUE(game::ConfigurationHandler::RightHandedMode());
  EXPECT_EQ(stock.GetTransform().LocalPosition(), stock.rightHandedSpotPosition);
}

TEST_F(DevelopmentStyleKeysTest, TheSideStaysWhileCardsAreOnTheirWay) {
  ASSERT_TRUE(scenario::PlayFromMainScreen(app_));
  // A draw leaves the stock in flight for a few frames.
  app_.Table().tableSpots->stock->OnBuyCard();
  // Refused: the default side, right-handed, must still be stored.
  keyboard_.PressKey(SDLK_F8);
  EXPECT_TRUE(Stored().RightHandedMode);
}

class ReleaseStyleKeysTest : public DevelopmentStyleKeysTest {
 protected:
  ReleaseStyleKeysTest() : DevelopmentStyleKeysTest(false) {}
};

TEST_F(ReleaseStyleKeysTest, APlayersBuildHasNoneOfThem) {
  ASSERT_TRUE(scenario::PlayFromMainScreen(app_));
  for (SDL_Keycode key : {SDLK_F5, SDLK_F6, SDLK_F7, SDLK_F8}) keyboard_.PressKey(key);
  EXPECT_EQ(Stored(), game::Configuration{});
}

}  // namespace
