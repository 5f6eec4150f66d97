#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "app/VelmoraApp.h"
#include "game/table/Card.h"
#include "game/table/Deck.h"
#include "game/table/TableSpot.h"
#include "tests/scenario/AppOptions.h"
#include "tests/scenario/LineReferee.h"
#include "tests/scenario/MainScreenEntry.h"
#include "tests/scenario/ScenarioMouse.h"
#include "tests/scenario/WinningLine.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using ::testing::IsEmpty;

// The whole app on the headless runtime, played along the winning line by a mouse whose every press and key
// goes through SDL's queue.
class WinningLineTest : public ::testing::Test {
 protected:
  WinningLineTest()
      : app_(scenario::HeadlessOptions(folder_.Path() / "preferences.db")),
        deal_(scenario::TheWinningLine()),
        referee_(app_),
        mouse_(app_) {}

  // The cards a drag of this card carries: itself and those lying on it.
  int CardsCarriedBy(const char* cardName) const {
    const game::Card& card = app_.Table().deck->GetCardByName(cardName);
    return static_cast<int>(card.GetTableSpot()->GetAllAttachedCards().size()) - card.Order();
  }

  engine::TemporaryFolder folder_;
  VelmoraApp app_;
  scenario::WinningLineDeal deal_;
  scenario::LineReferee referee_;
  scenario::ScenarioMouse mouse_;
};

TEST_F(WinningLineTest, TheLinePlayedWithTheMouseWinsTheMatchAndEveryMoveDoesWhatItSays) {
  const scenario::WinningLine& line = scenario::TheWinningLine();
  ASSERT_TRUE(scenario::PlayFromMainScreen(app_)) << "the deal did not come to rest";
  ASSERT_EQ(game::Deck::GameSeed(), line.seed);

  std::set<scenario::Step> played;
  bool draggedARun = false;
  bool draggedOneCard = false;
  bool draggedToAFoundation = false;
  for (const scenario::Move& move : line.moves) {
    SCOPED_TRACE(scenario::Describe(move));
    played.insert(move.step);
    if (move.step == scenario::Step::DRAG) {
      const int carried = CardsCarriedBy(move.card);
      draggedARun |= carried >= 2;
      draggedOneCard |= carried == 1;
      draggedToAFoundation |= std::string_view(move.to).starts_with("Foundation");
    }
    // Every later move is aimed at where this one should have left the cards.
    ASSERT_THAT(referee_.Play(mouse_, move), IsEmpty());
  }
  EXPECT_THAT(referee_.WinFaults(), IsEmpty());

  // What the line is for: each way a player moves cards, played for real.
  using enum scenario::Step;
  EXPECT_THAT(played, ::testing::ElementsAre(DRAW, DRAG, TAP, ILLEGAL_DROP, UNDO, AUTO_COMPLETE));
  EXPECT_EQ(line.moves.back().step, AUTO_COMPLETE);
  EXPECT_TRUE(draggedARun) << "no drag in the line carries a run of cards";
  EXPECT_TRUE(draggedOneCard) << "no drag in the line carries a single card";
  EXPECT_TRUE(draggedToAFoundation) << "no drag in the line ends on a foundation";
}

}  // namespace
