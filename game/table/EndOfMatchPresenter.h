#pragma once

#include <functional>

#include "game/table/MatchResults.h"

namespace game {

class Deck;
class GameScoreHandler;
class GameTimeController;
class IEndGameAnimation;
class IEndGameScreenEvents;
class IGameScreenEvents;
class PlayerMovementHandler;
class TableSpots;

// Presents a won match: its results as the end-of-match screen shows them, against the bests before it,
// and the hand-over to that screen with the record mark, the score counting up to include the time bonus,
// and the celebration on the table. The screens and the celebration may be absent: with no game screen to
// hand over to, the table celebrates at once.
class EndOfMatchPresenter {
 public:
  static constexpr float END_SCORE_COUNT_SECONDS = 0.6f;

  struct Views {
    IGameScreenEvents* gameScreen = nullptr;
    IEndGameScreenEvents* endGameScreen = nullptr;
    IEndGameAnimation* celebration = nullptr;
  };

  // The match as it ended, with the bests stored before this victory.
  static MatchResults Results(const GameScoreHandler& score, const GameTimeController& clock,
                              PlayerMovementHandler& history);

  // `tweenOwner` holds the score's count, so that clearing the owner's tweens stops it.
  static void Show(const Views& views, const MatchResults& results, Deck& deck, TableSpots& tableSpots,
                   const void* tweenOwner);

  // The score with its time bonus, and whether it beats the best before it.
  static int TotalScore(const MatchResults& results) { return results.CurrentScore + results.TimeBasedBonus; }
  static bool IsNewRecord(const MatchResults& results) { return results.BestGameScore < TotalScore(results); }
};

}  // namespace game
