/*
 * Checks the statistics kept across won matches: victories, times, best game, fewest movements and
 * wins without aids. A test builds a MatchResults, hands it to StatsHandler::SaveVictory and reads
 * the merged record back with GetStats. Where it needs a particular past, it first writes a Stats
 * through Preferences::SaveStats. Data passes through the process-wide current PreferenceStore, so
 * the fixture must install a store before the first call and take it away afterwards.
 */
#include "game/scoring/StatsHandler.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/store/PreferenceStore.h"
#include "game/settings/Preferences.h"
#include "tests/support/TemporaryFolder.h"

namespace game {
namespace {

// Each test stores its statistics in a preference store of its own, on a fresh file.
class StatsHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override { OpenStore(); }
  void TearDown() override { CloseStore(); }

  // Closes the store and opens its file again, as the next run of the app would.
  void ReopenStore() {
    // The order matters: the file is let go before a second store opens it. What is read
    // afterwards can then come only from what reached the file, not from the old store's memory.
    CloseStore();
    OpenStore();
  }

  // A won match with a clean record: no tip, no magic wand, no undo.
  static MatchResults Victory(const std::string& time, int movements, int score, int bonus = 0) {
    // The counts of tips, wands and undos keep their defaults, so a test that needs an aid sets
    // that one field on the returned value.
    MatchResults results;
    results.CurrentTime = time;
    results.CurrentMovements = movements;
    results.CurrentScore = score;
    results.TimeBasedBonus = bonus;
    return results;
  }

 private:
  void OpenStore() {
    // The path is the same on each call within a test, which is what lets a reopened store find
    // the earlier statistics.
    store_ = std::make_unique<engine::PreferenceStore>(folder_.Path() / "preferences.db");
    engine::PreferenceStore::SetCurrent(store_.get());
  }
  void CloseStore() {
    // The current pointer is not owning, so it is cleared before the store is destroyed; the other
    // order would leave it dangling for a moment.
    engine::PreferenceStore::SetCurrent(nullptr);
    store_.reset();
  }

  // Declared before the store because members are destroyed in reverse order: the folder has to
  // outlive the store whose file it holds.
  engine::TemporaryFolder folder_;
  std::unique_ptr<engine::PreferenceStore> store_;
};

TEST_F(StatsHandlerTest, TheFirstVictorySetsEveryTimeAndTheBestGameAndIsStored) {
  MatchResults results = Victory("03:07", 95, 400, 226);
  results.TotalTips = 1;
  results.TotalUndos = 2;
  StatsHandler::SaveVictory(results);
  // Without this step the test would pass even if the victory had stayed in memory.
  ReopenStore();

  const Stats stats = StatsHandler::GetStats();
  EXPECT_EQ(stats.Victories, 1);
  EXPECT_EQ(stats.BestTime, "03:07");
  EXPECT_EQ(stats.TotalTime, "03:07");
  EXPECT_EQ(stats.AverageTime, "03:07");
  EXPECT_EQ(stats.BestGameScore, 626) << "score and time bonus together";
  EXPECT_EQ(stats.BestGameMovements, 95);
  EXPECT_EQ(stats.BestGameTime, "03:07");
  EXPECT_EQ(stats.FewestMovements, 95);
  EXPECT_EQ(stats.VictoriesWithoutTip, 0);
  EXPECT_EQ(stats.VictoriesWithoutMagicWand, 1);
  EXPECT_EQ(stats.VictoriesWithoutUndo, 0);
}

TEST_F(StatsHandlerTest, OnlyAShorterTimeReplacesTheBestTime) {
  // Times must be compared as durations, not as text: "01:00:00" sorts before "04:10" but is 3600
  // s against 250 s, so the stored best stays.
  struct Case {
    const char* win;
    const char* bestAfter;
  };
  // "4:10" reads as long as the stored best, so the stored text must stay as it is.
  for (const Case& c : {Case{"04:10", "04:10"}, Case{"4:10", "04:10"}, Case{"04:11", "04:10"},
                        Case{"04:09", "04:09"}, Case{"01:00:00", "04:10"}}) {
    // A fresh record for each case keeps the cases independent; otherwise the win in 04:09 would
    // become the best that the one-hour win is measured against.
    Stats stored;
    stored.Victories = 1;
    stored.BestTime = stored.TotalTime = stored.AverageTime = "04:10";
    Preferences::SaveStats(stored);
    StatsHandler::SaveVictory(Victory(c.win, 100, 0));
    EXPECT_EQ(StatsHandler::GetStats().BestTime, c.bestAfter) << "win in " << c.win;
  }
}

TEST_F(StatsHandlerTest, TotalAndAverageTimesAddUpTheWins) {
  // 60 s and 120 s make 180 s, and 180 / 2 gives the average of 90 s.
  StatsHandler::SaveVictory(Victory("01:00", 100, 0));
  StatsHandler::SaveVictory(Victory("02:00", 100, 0));
  Stats stats = StatsHandler::GetStats();
  EXPECT_EQ(stats.TotalTime, "03:00");
  EXPECT_EQ(stats.AverageTime, "01:30");

  // 3779 s over 3 wins: the average's fraction of a second is dropped.
  StatsHandler::SaveVictory(Victory("00:59:59", 100, 0));
  stats = StatsHandler::GetStats();
  EXPECT_EQ(stats.TotalTime, "01:02:59");
  EXPECT_EQ(stats.AverageTime, "20:59");
  // The total is carried on exactly, not rebuilt from the rounded average: 3779 + 1 = 3780 s, and
  // 3780 / 4 = 945 s is 15:45. Three times the written average of 1259 s would have lost two
  // seconds.
  StatsHandler::SaveVictory(Victory("00:01", 100, 0));
  stats = StatsHandler::GetStats();
  EXPECT_EQ(stats.TotalTime, "01:03:00");
  EXPECT_EQ(stats.AverageTime, "15:45");
}

TEST_F(StatsHandlerTest, ATotalOfADayOrMoreKeepsOnlyWhatIsLeftOfTheDays) {
  // One minute short of a day over ten wins: 86340 s / 10 = 8634 s, which is the 02:23:54 below.
  Stats stored;
  stored.Victories = 10;
  stored.BestTime = "30:00";
  stored.TotalTime = "23:59:00";
  stored.AverageTime = "02:23:54";
  Preferences::SaveStats(stored);

  // The sum is 86460 s, and 86460 / 11 = 7860 s is 02:11:00. The written total drops the whole
  // day, so only 60 s of it are stored.
  StatsHandler::SaveVictory(Victory("02:00", 100, 0));
  Stats stats = StatsHandler::GetStats();
  EXPECT_EQ(stats.TotalTime, "01:00");
  EXPECT_EQ(stats.AverageTime, "02:11:00") << "this average still divides the whole 24 h 1 min by 11";

  // The stored 60 s plus 120 s make 180 s, which 12 wins divide into 15 s each.
  StatsHandler::SaveVictory(Victory("02:00", 100, 0));
  stats = StatsHandler::GetStats();
  EXPECT_EQ(stats.TotalTime, "03:00");
  EXPECT_EQ(stats.AverageTime, "00:15") << "the next one starts from the remainder";
}

TEST_F(StatsHandlerTest, OnlyAHigherTotalBecomesTheBestGame) {
  struct Case {
    const char* name;
    int score;
    int bonus;
    bool becomesBest;
  };
  // The stored best is 600, and score plus bonus is compared with it: 601 replaces it, while 600
  // and 590 do not. A tie therefore keeps the older game.
  for (const Case& c : {Case{"higher total", 500, 101, true}, Case{"equal total", 500, 100, false},
                        Case{"higher score, lower total", 590, 0, false}}) {
    Stats stored;
    stored.Victories = 1;
    stored.BestGameScore = 600;
    stored.BestGameMovements = 80;
    stored.BestGameTime = "05:00";
    stored.FewestMovements = 80;
    Preferences::SaveStats(stored);

    StatsHandler::SaveVictory(Victory("02:00", 120, c.score, c.bonus));
    const Stats stats = StatsHandler::GetStats();
    // Score, movements and time describe one game, so they change together or not at all. The 120
    // movements and 02:00 of a losing case must not leak into the best game.
    if (c.becomesBest) {
      EXPECT_EQ(stats.BestGameScore, c.score + c.bonus) << c.name;
      EXPECT_EQ(stats.BestGameMovements, 120) << c.name;
      EXPECT_EQ(stats.BestGameTime, "02:00") << c.name;
    } else {
      EXPECT_EQ(stats.BestGameScore, 600) << c.name;
      EXPECT_EQ(stats.BestGameMovements, 80) << c.name;
      EXPECT_EQ(stats.BestGameTime, "05:00") << c.name;
    }
  }
}

TEST_F(StatsHandlerTest, AVegasTotalOfZeroOrLessIsNoBestGame) {
  // The totals are -52 + 52 = 0 and -300 + 0 = -300. Neither is above the initial best of 0, so
  // the best game keeps its unset movements and time.
  StatsHandler::SaveVictory(Victory("04:00", 130, -52, 52));
  StatsHandler::SaveVictory(Victory("03:00", 110, -300, 0));
  const Stats stats = StatsHandler::GetStats();
  EXPECT_EQ(stats.Victories, 2);
  EXPECT_EQ(stats.BestGameScore, 0);
  EXPECT_EQ(stats.BestGameMovements, 0);
  EXPECT_EQ(stats.BestGameTime, "--:--");
  EXPECT_EQ(stats.BestTime, "03:00") << "the other records count the win all the same";
  EXPECT_EQ(stats.FewestMovements, 110);
}

TEST_F(StatsHandlerTest, FewestMovementsTakesTheSmallerCount) {
  // The larger count comes second, so a record that merely took the latest win would show 140
  // here.
  StatsHandler::SaveVictory(Victory("03:00", 120, 0));
  StatsHandler::SaveVictory(Victory("03:00", 140, 0));
  EXPECT_EQ(StatsHandler::GetStats().FewestMovements, 120);
  StatsHandler::SaveVictory(Victory("03:00", 119, 0));
  EXPECT_EQ(StatsHandler::GetStats().FewestMovements, 119);
}

TEST_F(StatsHandlerTest, EachAidCountsOnlyAgainstItsOwnCleanRecord) {
  MatchResults withTip = Victory("03:00", 100, 0);
  withTip.TotalTips = 3;
  MatchResults withWand = Victory("03:00", 100, 0);
  withWand.TotalMagicWands = 1;
  MatchResults withUndo = Victory("03:00", 100, 0);
  withUndo.TotalUndos = 2;
  // Four wins are saved and each kind of aid appears in just one of them, which leaves 4 - 1 = 3
  // for each clean record.
  for (const MatchResults& results : {withTip, withWand, withUndo, Victory("03:00", 100, 0)}) {
    StatsHandler::SaveVictory(results);
  }
  const Stats stats = StatsHandler::GetStats();
  EXPECT_EQ(stats.VictoriesWithoutTip, 3);
  EXPECT_EQ(stats.VictoriesWithoutMagicWand, 3);
  EXPECT_EQ(stats.VictoriesWithoutUndo, 3);
}

TEST_F(StatsHandlerTest, ADamagedCountOfVictoriesStartsAgainInsteadOfDividingByZero) {
  Stats stored;
  // Adding one to -1 would give 0 as the divisor of the average, so the count has to be put right
  // before the division.
  stored.Victories = -1;
  stored.TotalTime = "10:00";
  Preferences::SaveStats(stored);

  StatsHandler::SaveVictory(Victory("02:00", 100, 0));
  const Stats stats = StatsHandler::GetStats();
  EXPECT_EQ(stats.Victories, 1);
  // The stored total survives although the count restarts: 600 s + 120 s = 720 s over one win.
  EXPECT_EQ(stats.AverageTime, "12:00");
}

TEST_F(StatsHandlerTest, ClearStatsGivesANewRecord) {
  MatchResults results = Victory("03:07", 95, 400, 226);
  StatsHandler::SaveVictory(results);
  StatsHandler::SaveVictory(results);
  StatsHandler::ClearStats();
  // Reopening shows that the cleared record was stored too, and not just dropped from memory.
  ReopenStore();
  EXPECT_EQ(StatsHandler::GetStats(), Stats{});

  // This win is slower than the earlier 03:07, so it can only become the best time if the old best
  // is really gone.
  StatsHandler::SaveVictory(Victory("05:00", 150, 10));
  EXPECT_EQ(StatsHandler::GetStats().Victories, 1) << "counting starts again from the cleared record";
  EXPECT_EQ(StatsHandler::GetStats().BestTime, "05:00");
}

}  // namespace
}  // namespace game
