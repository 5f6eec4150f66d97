/*
 * Pins the text Stats::ToString builds, with a different value in each field so that a swapped
 * pair shows up.
 */
#include <gtest/gtest.h>

#include "game/settings/Stats.h"

namespace game {
namespace {

TEST(StatsTest, ToStringGivesElevenLinesInTheOrderOfTheStatisticsScreen) {
  Stats stats;
  stats.Victories = 12;
  stats.BestTime = "02:41";
  stats.TotalTime = "01:03:10";
  stats.AverageTime = "05:15";
  stats.BestGameScore = 3120;
  stats.BestGameMovements = 97;
  stats.BestGameTime = "03:02";
  stats.FewestMovements = 88;
  stats.VictoriesWithoutUndo = 4;
  stats.VictoriesWithoutMagicWand = 7;
  stats.VictoriesWithoutTip = 2;
  // Each line starts with its line break, so the text opens with one and ends without.
  // FewestMovements comes ahead of the best game's three lines.
  EXPECT_EQ(stats.ToString(),
            "\nVictories: 12\nBestTime: 02:41\nTotalTime: 01:03:10\nAverageTime: 05:15\nFewestMovements: 88"
            "\nVictoriesWithoutUndo: 4\nVictoriesWithoutMagicWand: 7\nVictoriesWithoutTip: 2"
            "\nBestGameScore: 3120\nBestGameMovements: 97\nBestGameTime: 03:02");
}

}  // namespace
}  // namespace game
