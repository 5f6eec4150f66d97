/*
 * Fills the end-of-match screen with results and leads the player out of it. The buttons pass the
 * UI input gate, hide the record mark and hand their follow-up to Close, which gives it to the
 * navigator to run at the end of the closing animation. The back key takes the exit path without
 * asking the gate. The view and the record mark are looked up on first need and then kept.
 */
#include "game/screens/endgame/EndGameScreenEvents.h"

#include <stdexcept>
#include <utility>

#include "engine/core/SceneObject.h"
#include "game/animation/EndGameScreenAnimations.h"
#include "game/input/CardInputHandler.h"
#include "game/input/InputChecker.h"
#include "game/screens/ScreenNavigator.h"
#include "game/screens/endgame/EndGameScreenViewHandler.h"
#include "game/screens/game/GameScreenEvents.h"

namespace game {

void EndGameScreenEvents::OnCreated() { FindParts(); }

void EndGameScreenEvents::FindParts() {
  // Both pointers are tested, so after a lookup that found just one part the next call searches
  // again instead of handing out a null reference.
  if (endGameScreenViewHandler != nullptr && endGameScreenAnimations != nullptr) return;
  endGameScreenViewHandler = Object().Get<EndGameScreenViewHandler>();
  endGameScreenAnimations = Object().Get<EndGameScreenAnimations>();
  if (endGameScreenViewHandler == nullptr || endGameScreenAnimations == nullptr)
    throw std::logic_error("The end-of-match screen needs its view and its record mark on the same object");
}

EndGameScreenViewHandler& EndGameScreenEvents::View() {
  // The match may fill the screen before its first showing has made it, as a stand-in game screen does.
  FindParts();
  return *endGameScreenViewHandler;
}

EndGameScreenAnimations& EndGameScreenEvents::Animations() {
  FindParts();
  return *endGameScreenAnimations;
}

void EndGameScreenEvents::LoadResults(const MatchResults& results) { View().LoadResults(results); }

void EndGameScreenEvents::ShowNewRecordMark() { Animations().ShowNewRecord(); }

void EndGameScreenEvents::OnUpdateCurrentScore(int score) { View().UpdateCurrentScoreText(score); }

void EndGameScreenEvents::Close(std::function<void()> animationEndAction) {
  // The listener is set before the transition starts, so that it is in place however soon the
  // animation ends.
  screenNavigator->SetAnimationEndListener(std::move(animationEndAction));
  screenNavigator->StartLayeredScreenTransition(ScreenID::END_GAME, ScreenID::NONE);
  if (cardInputHandler != nullptr) cardInputHandler->EnableCardInput();
}

void EndGameScreenEvents::Exit() {
  Animations().HideNewRecord();
  Close([this] {
    // The match is wound up before the main screen is called in. Doing both from the end listener
    // keeps this second transition from starting while the results layer is still closing.
    gameScreenEvents->OnEndGameExit();
    screenNavigator->StartScreenTransition(ScreenID::GAME, ScreenID::MAIN);
  });
}

void EndGameScreenEvents::OnExitGameButtonClick() {
  if (!InputChecker::Shared().IsUIInputAvailable()) return;
  Exit();
}

void EndGameScreenEvents::OnRestartGameButtonClick() {
  if (!InputChecker::Shared().IsUIInputAvailable()) return;
  Animations().HideNewRecord();
  Close([this] { gameScreenEvents->OnRestartGame(); });
}

void EndGameScreenEvents::OnNewGameButtonClick() {
  if (!InputChecker::Shared().IsUIInputAvailable()) return;
  Animations().HideNewRecord();
  Close([this] { gameScreenEvents->OnNewGame(); });
}

void EndGameScreenEvents::OnInputBack() { Exit(); }

}  // namespace game
