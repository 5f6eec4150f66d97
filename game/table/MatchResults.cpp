/*
 * Builds the log text in a single expression: the label literals carry the line breaks, so the
 * text itself opens with one, counts go through std::to_string, and the two times are inserted as
 * the strings they already are.
 */
#include "game/table/MatchResults.h"

namespace game {

std::string MatchResults::ToString() const {
  return "\nBestGameMovements: " + std::to_string(BestGameMovements) +
         "\nCurrentMovements: " + std::to_string(CurrentMovements) + "\nBestGameTime: " + BestGameTime +
         "\nCurrentTime: " + CurrentTime + "\nBestGameScore: " + std::to_string(BestGameScore) +
         "\nCurrentScore: " + std::to_string(CurrentScore) + "\nTotalTips: " + std::to_string(TotalTips) +
         "\nTotalMagicWands: " + std::to_string(TotalMagicWands) +
         "\nTotalUndos: " + std::to_string(TotalUndos) +
         "\nTimeBasedBonus: " + std::to_string(TimeBasedBonus);
}

}  // namespace game
