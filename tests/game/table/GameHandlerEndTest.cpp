/*
 * Resumes a stored match whose four foundations are already full and checks how it ends: the delay
 * before the end screen, the results handed over, the victory count, the record mark and the
 * counting bonus. SetUp stores that match and works out the expected total, ResumeWithBestScore
 * writes the statistics and resumes it, and each test then steps the clock and reads what
 * MatchScreens kept. One test starts from an ordinary deal instead and follows the card input gate
 * through auto-complete.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "game/scoring/GameScoreHandler.h"
#include "game/scoring/StatsHandler.h"
#include "game/settings/Preferences.h"
#include "game/table/Foundation.h"
#include "game/table/TableSnapshot.h"
#include "tests/game/table/GameHandlerFixture.h"

namespace game::testing {
namespace {

constexpr int STORED_SCORE = 500;
// Must stay equal to the "02:00" stored in SetUp, because the expected bonus is worked out from
// this number and the match's own bonus from that text.
constexpr int STORED_SECONDS = 120;

// A match stored in the moment between its last foundation card and its end: every card is home.
class GameHandlerEndTest : public GameHandlerFixture {
 protected:
  void SetUp() override {
    // The first frame opens a match by itself, so it has to be over before the full foundations
    // are stored; otherwise that frame would resume them ahead of the test.
    RunUntilReady();
    ClearTable();
    const char* suits[] = {"SPADES", "HEARTS", "CLUBS", "DIAMONDS"};
    const char* ranks[] = {"ACE",   "TWO",  "THREE", "FOUR", "FIVE",  "SIX", "SEVEN",
                           "EIGHT", "NINE", "TEN",   "JACK", "QUEEN", "KING"};
    for (int suit = 0; suit < 4; ++suit) {
      for (const char* rank : ranks) Lay(FoundationAt(suit), {std::string(rank) + " " + suits[suit]}, 0);
    }
    Preferences::SaveGame(TableSnapshot::Take(*table.tableSpots), DrawMode::ONE, false, STORED_SCORE, 140,
                          "02:00", 0, 1234);
    totalScore = STORED_SCORE + table.gameScoreHandler->GetTimeBasedBonus(STORED_SECONDS);
  }

  // Statistics are saved before the resume because the match can end within a quarter of a second
  // and compares its total with the best found there. It needs the match SetUp stored.
  void ResumeWithBestScore(int bestGameScore) {
    Stats stats;
    stats.Victories = 3;
    stats.BestGameScore = bestGameScore;
    Preferences::SaveStats(stats);
    handler->StartSavedGame(*StoredGame());
  }

  int totalScore = 0;
};

// A fresh deal finished by auto-complete: the player's hand stays off the cards while they fly home.
TEST_F(GameHandlerFixture, AutoCompleteClosesCardInputWhileTheCardsFlyHome) {
  RunUntilReady();
  ASSERT_TRUE(screens.cardInput);
  handler->StartAutoComplete();
  EXPECT_FALSE(screens.cardInput);
  EXPECT_FALSE(handler->IsReadyForPlayerAction());
  handler->NewGame();
  RunUntilReady();
  EXPECT_TRUE(screens.cardInput) << "the next match opens it again";
}

TEST_F(GameHandlerEndTest, AStoredMatchWithFullFoundationsEndsAtOnceAndIsGone) {
  ResumeWithBestScore(0);
  EXPECT_FALSE(handler->IsReadyForPlayerAction());
  Seconds(0.1);
  EXPECT_FALSE(screens.endGameShown) << "the last card is given a moment to land";
  Seconds(0.15);
  ASSERT_TRUE(screens.endGameShown);
  ASSERT_TRUE(screens.loadedResults.has_value());
  EXPECT_EQ(screens.loadedResults->CurrentScore, STORED_SCORE);
  EXPECT_EQ(screens.loadedResults->CurrentMovements, 140);
  EXPECT_EQ(screens.loadedResults->CurrentTime, "02:00");
  // The bonus travels apart from the score: CurrentScore stays at 500 and only the sum of the two
  // is the total.
  EXPECT_EQ(screens.loadedResults->TimeBasedBonus, totalScore - STORED_SCORE);
  EXPECT_EQ(StatsHandler::GetStats().Victories, 4);
  EXPECT_FALSE(StoredGame().has_value()) << "a won match cannot be resumed";
  EXPECT_TRUE(Preferences::GetPlayerMovements().empty());
  EXPECT_FALSE(screens.bottomPanelEnabled);
}

struct RecordCase {
  const char* name;
  int bestBelowTotal;
  bool newRecord;
};

class NewRecordTest : public GameHandlerEndTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(NewRecordTest, OnlyATotalAboveTheBestIsARecord) {
  // With 0 the best equals the total and no mark is shown; with 1 the best is one point lower and
  // the mark appears.
  ResumeWithBestScore(totalScore - GetParam().bestBelowTotal);
  Seconds(0.25);
  ASSERT_TRUE(screens.loadedResults.has_value());
  EXPECT_EQ(screens.newRecordMarkShown, GetParam().newRecord);
  EXPECT_EQ(screens.loadedResults->BestGameScore, totalScore - GetParam().bestBelowTotal)
      << "the results carry the best before this victory";
}

INSTANTIATE_TEST_SUITE_P(Records, NewRecordTest,
                         ::testing::Values(RecordCase{"EqualToTheBest", 0, false},
                                           RecordCase{"OnePointMore", 1, true}),
                         [](const ::testing::TestParamInfo<RecordCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(GameHandlerEndTest, TheEndScreenCountsTheBonusOnOverSixTenthsOfASecond) {
  ResumeWithBestScore(0);
  Seconds(0.25);
  ASSERT_FALSE(screens.countedScores.empty());
  EXPECT_GE(screens.countedScores.front(), STORED_SCORE);
  // That makes 0.75 seconds since the resume, with the count still short of the total; at 0.9
  // seconds it has arrived.
  Seconds(0.5);
  EXPECT_LT(screens.countedScores.back(), totalScore) << "still counting";
  EXPECT_GT(screens.countedScores.back(), STORED_SCORE);
  Seconds(0.15);
  EXPECT_EQ(screens.countedScores.back(), totalScore);
}

}  // namespace
}  // namespace game::testing
