#include "game/scoring/StatsHandler.h"

#include <limits>

#include "game/scoring/TimeSpan.h"
#include "game/scoring/TimeUtils.h"
#include "game/settings/Preferences.h"

namespace game {

namespace {

// Only a damaged record holds a count below 0 or at the top of the range; counting on from there would
// divide the total time by zero or overflow.
int CountOneMore(int count) {
  if (count < 0) return 1;
  return count == std::numeric_limits<int>::max() ? count : count + 1;
}

}  // namespace

Stats StatsHandler::GetStats() { return Preferences::GetStats(); }

void StatsHandler::SaveVictory(const MatchResults& matchResults) {
  Stats stats = Preferences::GetStats();
  stats.Victories = CountOneMore(stats.Victories);

  const TimeSpan matchTime = TimeUtils::StringToTime(matchResults.CurrentTime);
  const TimeSpan bestTime = TimeUtils::StringToTime(stats.BestTime);
  // An equal time keeps the text of the match that set it first.
  if (bestTime.IsZero() || bestTime > matchTime) stats.BestTime = matchResults.CurrentTime;

  const TimeSpan totalTime = TimeUtils::StringToTime(stats.TotalTime) + matchTime;
  stats.TotalTime = TimeUtils::TimeToString(totalTime);
  stats.AverageTime = TimeUtils::TimeToString(totalTime / stats.Victories);

  if (stats.FewestMovements == 0 || matchResults.CurrentMovements < stats.FewestMovements) {
    stats.FewestMovements = matchResults.CurrentMovements;
  }

  // Strictly better only: an equal total keeps the earlier best game, and a Vegas total of 0 or less never
  // replaces the 0 of a record without a best game.
  const int totalScore = matchResults.CurrentScore + matchResults.TimeBasedBonus;
  if (stats.BestGameScore < totalScore) {
    stats.BestGameScore = totalScore;
    stats.BestGameMovements = matchResults.CurrentMovements;
    stats.BestGameTime = matchResults.CurrentTime;
  }

  if (matchResults.TotalTips == 0) stats.VictoriesWithoutTip = CountOneMore(stats.VictoriesWithoutTip);
  if (matchResults.TotalMagicWands == 0) {
    stats.VictoriesWithoutMagicWand = CountOneMore(stats.VictoriesWithoutMagicWand);
  }
  if (matchResults.TotalUndos == 0) stats.VictoriesWithoutUndo = CountOneMore(stats.VictoriesWithoutUndo);

  Preferences::SaveStats(stats);
}

void StatsHandler::ClearStats() { Preferences::SaveStats(Stats{}); }

}  // namespace game
