/*
 * Gathers the figures of a finished match and then runs its closing sequence. Results takes a
 * snapshot, and Show hands it to the game screen in two callbacks: one fills the end screen, the
 * other marks a record, counts the score up and starts the celebration. Each view may be null, and
 * its step is then skipped.
 */
#include "game/table/EndOfMatchPresenter.h"

#include <memory>

#include "engine/tween/TweenEngine.h"
#include "game/animation/IEndGameAnimation.h"
#include "game/rules/PlayerMovementHandler.h"
#include "game/rules/PlayerMovementType.h"
#include "game/scoring/GameScoreHandler.h"
#include "game/scoring/StatsHandler.h"
#include "game/scoring/TimeUtils.h"
#include "game/screens/IEndGameScreenEvents.h"
#include "game/screens/IGameScreenEvents.h"
#include "game/table/GameTimeController.h"

namespace game {

namespace {
int CountOf(PlayerMovementHandler& history, PlayerMovementType type) {
  return static_cast<int>(history.GetAllMovements(type).size());
}
}  // namespace

MatchResults EndOfMatchPresenter::Results(const GameScoreHandler& score, const GameTimeController& clock,
                                          PlayerMovementHandler& history) {
  MatchResults results;
  results.CurrentMovements = score.GetCurrentMovements();
  results.CurrentScore = score.GetCurrentScore();
  results.CurrentTime = TimeUtils::TimeInSecondsToString(clock.CurrentTime());
  // The bonus is computed from whole seconds with the fraction cut off: 125.9 counts as 125.
  results.TimeBasedBonus = score.GetTimeBasedBonus(static_cast<int>(clock.CurrentTime()));
  results.TotalTips = CountOf(history, PlayerMovementType::TIP);
  results.TotalMagicWands = CountOf(history, PlayerMovementType::MAGIC_WAND);
  results.TotalUndos = CountOf(history, PlayerMovementType::UNDO);
  const Stats stats = StatsHandler::GetStats();
  results.BestGameMovements = stats.BestGameMovements;
  results.BestGameTime = stats.BestGameTime;
  results.BestGameScore = stats.BestGameScore;
  return results;
}

void EndOfMatchPresenter::Show(const Views& views, const MatchResults& results, Deck& deck,
                               TableSpots& tableSpots, const void* tweenOwner) {
  if (views.gameScreen == nullptr) {
    // With no game screen to run the callbacks, the celebration starts at once and no results are
    // shown.
    if (views.celebration != nullptr) views.celebration->StartRandomEndGameAnimation(deck, tableSpots);
    return;
  }
  // The views and results are copied into the callbacks, but the deck and table spots are held by
  // reference and must still exist when the second one runs.
  views.gameScreen->OnEndGame(
      [views, results] {
        if (views.endGameScreen != nullptr) views.endGameScreen->LoadResults(results);
      },
      [views, results, &deck, &tableSpots, tweenOwner] {
        if (views.endGameScreen != nullptr) {
          if (IsNewRecord(results)) views.endGameScreen->ShowNewRecordMark();
          // The tween's two functions share this counter, which has to outlive the callback. It
          // starts at the score without the closing additions and climbs to TotalScore.
          auto countedScore = std::make_shared<int>(results.CurrentScore);
          IEndGameScreenEvents* screen = views.endGameScreen;
          engine::TweenEngine::Current().To<int>(
              tweenOwner, [countedScore] { return *countedScore; },
              [screen, countedScore](int value) {
                *countedScore = value;
                screen->OnUpdateCurrentScore(value);
              },
              TotalScore(results), END_SCORE_COUNT_SECONDS);
        }
        // Runs without waiting for the count to finish, and also when there is no end screen.
        if (views.celebration != nullptr) views.celebration->StartRandomEndGameAnimation(deck, tableSpots);
      });
}

}  // namespace game
