/*
 * Follows the winnable-deals switch from the click on the main screen to the stored preference and
 * the seed of the next deal. Each test launches the whole app on a store in its own folder, and a
 * second launch on that store stands for a restart. Deals are judged by looking up the deck's seed
 * in the bank for the draw mode.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "app/VelmoraApp.h"
#include "engine/store/PreferenceStore.h"
#include "game/screens/controls/CustomToggle.h"
#include "game/screens/main/MainScreenViewHandler.h"
#include "game/settings/Preferences.h"
#include "game/solver/WinnableSeedBank.h"
#include "game/table/Deck.h"
#include "game/table/GameHandler.h"
#include "tests/scenario/AppOptions.h"
#include "tests/scenario/MainScreenEntry.h"
#include "tests/scenario/ScenarioMouse.h"
#include "tests/scenario/TableRest.h"
#include "tests/support/TemporaryFolder.h"

namespace {

// The main screen's winnable-deals switch and the deals it leads to, on a store of the test's own that
// outlives each app made on it.
class WinnableDealsSwitchTest : public ::testing::Test {
 protected:
  VelmoraApp& Launch() {
    // The old app must end before the next one opens the same file; assigning alone would build
    // the new app while the old one still ran.
    app_.reset();
    app_ = std::make_unique<VelmoraApp>(scenario::HeadlessOptions(folder_.Path() / "preferences.db"));
    // The mouse is bound to one app, so each launch needs a new one.
    mouse_ = std::make_unique<scenario::ScenarioMouse>(*app_);
    return *app_;
  }
  game::MainScreenViewHandler& View() const { return *app_->MainScreen().view; }
  static bool InBank(game::DrawMode drawMode, int seed) {
    const game::solver::WinnableSeedBank bank = game::solver::WinnableSeedBank::Load(drawMode);
    // A binary search is only right while the bank keeps its seeds in ascending order.
    return std::binary_search(bank.Seeds().begin(), bank.Seeds().end(), seed);
  }

  // Declared first and so destroyed last, after the mouse and the app that uses the store.
  engine::TemporaryFolder folder_;
  std::unique_ptr<VelmoraApp> app_;
  std::unique_ptr<scenario::ScenarioMouse> mouse_;
};

TEST_F(WinnableDealsSwitchTest, OffAtFirstThenStoredUnderItsOwnKeyAndShownAfterARestart) {
  {
    // This reference is confined to the block because the next Launch destroys the app it refers
    // to.
    VelmoraApp& app = Launch();
    ASSERT_TRUE(scenario::WaitForMainScreen(app));
    ASSERT_NE(View().winnableDealsToggle, nullptr);
    EXPECT_FALSE(View().winnableDealsToggle->Enabled());
    mouse_->Click(View().winnableDealsToggle->Object());
    EXPECT_TRUE(game::Preferences::IsWinnableDealsOnly());
    EXPECT_FALSE(game::Preferences::IsVegasModeEnabled()) << "the Vegas switch keeps its own key";
    // Checks for the key itself, as a default value could be read back without anything being
    // stored.
    EXPECT_TRUE(engine::PreferenceStore::Current().HasKey(game::Preferences::WINNABLE_DEALS_ONLY));
  }
  VelmoraApp& again = Launch();
  ASSERT_TRUE(scenario::WaitForMainScreen(again));
  EXPECT_TRUE(View().winnableDealsToggle->Enabled());
  EXPECT_FALSE(View().vegasToggle->Enabled());
}

TEST_F(WinnableDealsSwitchTest, WhenOnEachNewMatchIsDealtFromTheBankOfItsDrawModeAndRestartKeepsTheSeed) {
  // Both rounds share one store, so the second finds the switch already on and a match left by the
  // first.
  for (const game::DrawMode drawMode : {game::DrawMode::ONE, game::DrawMode::THREE}) {
    SCOPED_TRACE(static_cast<int>(drawMode));
    VelmoraApp& app = Launch();
    ASSERT_TRUE(scenario::WaitForMainScreen(app));
    game::Preferences::SaveDrawMode(drawMode);
    // A click toggles, so clicking in the second round would turn the switch off again.
    if (!game::Preferences::IsWinnableDealsOnly()) mouse_->Click(View().winnableDealsToggle->Object());
    ASSERT_TRUE(game::Preferences::IsWinnableDealsOnly());
    // Asks for a new match explicitly, since resuming the stored one would keep a seed from the
    // other draw mode.
    ASSERT_TRUE(scenario::PlayFromMainScreen(app, scenario::StoredMatchAnswer::NEW_MATCH));
    const int first = game::Deck::GameSeed();
    EXPECT_TRUE(InBank(drawMode, first)) << first;

    app.Match().NewGame();
    ASSERT_TRUE(scenario::WaitUntilAtRest(app));
    const int second = game::Deck::GameSeed();
    EXPECT_TRUE(InBank(drawMode, second)) << second;
    EXPECT_NE(second, first) << "a new match draws again from the bank";

    app.Match().RestartGame();
    ASSERT_TRUE(scenario::WaitUntilAtRest(app));
    // Restart deals the same match again, so the seed must be the second one and not another from
    // the bank.
    EXPECT_EQ(game::Deck::GameSeed(), second);
  }
}

TEST_F(WinnableDealsSwitchTest, WhenOffANewMatchTakesAFreshSeed) {
  VelmoraApp& app = Launch();
  ASSERT_TRUE(scenario::WaitForMainScreen(app));
  ASSERT_TRUE(scenario::PlayFromMainScreen(app));
  // The bank's seeds are the first few tens of thousands; a fresh seed is drawn from the whole positive
  // range.
  const game::solver::WinnableSeedBank bank = game::solver::WinnableSeedBank::Load(game::DrawMode::ONE);
  // The sum lies past the range the bank was built from: with a first seed of 1 and 50 tried it is
  // 51, so a greater seed cannot have come from the bank.
  EXPECT_GT(game::Deck::GameSeed(), bank.FirstSeed() + bank.TriedSeeds());
}

}  // namespace
