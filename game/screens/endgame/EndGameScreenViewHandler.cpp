/*
 * Writes the match results and the localized labels into the end-of-match screen's text fields.
 * LoadResults fills the changing values, UpdateCurrentScoreText rewrites just the current score,
 * and LoadStaticTexts sets the captions, so the three can be called separately.
 */
#include "game/screens/endgame/EndGameScreenViewHandler.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/localization/GameStringsLoader.h"
#include "game/localization/StringUtils.h"

namespace game {

namespace {

void Show(engine::ui::Text* text, const std::string& value) {
  // The null test here is what lets the callers below pass each scene field without checking it.
  if (text != nullptr) text->SetText(value);
}

}  // namespace

void EndGameScreenViewHandler::LoadResults(const MatchResults& results) {
  Show(bestGameMovementsText, std::to_string(results.BestGameMovements));
  Show(currentGameMovementsText, std::to_string(results.CurrentMovements));
  // The times arrive as finished text and are shown as they are, while counts and scores are
  // turned from numbers into plain digits here.
  Show(bestGameTimeText, results.BestGameTime);
  Show(currentGameTimeText, results.CurrentTime);
  Show(bestGameScoreText, std::to_string(results.BestGameScore));
  Show(currentGameScoreText, std::to_string(results.CurrentScore));
  Show(bonusScore, std::to_string(results.TimeBasedBonus));
}

void EndGameScreenViewHandler::UpdateCurrentScoreText(int newScore) {
  // Writes the same field as LoadResults, so the later of the two calls decides what is shown.
  Show(currentGameScoreText, std::to_string(newScore));
}

void EndGameScreenViewHandler::LoadStaticTexts() {
  const GameStrings& strings = GameStringsLoader::GetGameStrings();
  Show(youWinLabel, strings.YouWin);
  Show(bestGameLabel, strings.BestGame);
  Show(currentGameLabel, strings.CurrentGame);
  try {
    Show(movementsLabel, StringUtils::FirstLetterToUpperCase(strings.Movements));
  } catch (const std::invalid_argument& error) {
    Show(movementsLabel, "Movements");
    // Nothing here resets the flag: a later load with the text still empty writes the fallback
    // again but logs nothing.
    if (!missingMovementsLogged) {
      engine::Log::Warning(std::string("The text for Movements is empty: ") + error.what());
      missingMovementsLogged = true;
    }
  }
  Show(timeLabel, strings.Time);
  Show(scoreLabel, strings.Score);
  Show(newRecordText, strings.NewRecord);
  Show(bonusRibbonText, strings.Bonus);
  Show(bonusMessage, strings.TimeBasedBonusMessage);
  Show(bonusScoreLabel, strings.AbreviatedScore);
  Show(exitButtonText, strings.Quit);
  Show(restartButtonText, strings.Restart);
  Show(newGameButtonText, strings.NewGame);
}

}  // namespace game
