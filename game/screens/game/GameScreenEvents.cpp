/*
 * Turns presses, keys and match events into calls on the match controller, the popups and the
 * screen navigator. The tool buttons pass ToolInputAvailable first; the tip and the wand then shut
 * both input gates and hand over a callback that reopens them. The exit, restart and new-match
 * buttons wait for a popup's confirmation, whose action closes the settings layer if it is open
 * and then calls the controller. OnStartSingleplayer switches the controller's object on for a
 * match, and ExitGame switches it off again.
 */
#include "game/screens/game/GameScreenEvents.h"

#include <utility>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "game/input/CardInputHandler.h"
#include "game/input/InputChecker.h"
#include "game/resources/SFXRepository.h"
#include "game/resources/SongRepository.h"
#include "game/screens/ScreenNavigator.h"
#include "game/screens/popups/BasePopup.h"
#include "game/screens/popups/PopupHandler.h"
#include "game/solver/LostPositionWatch.h"
#include "game/table/GameHandler.h"

namespace game {

bool GameScreenEvents::ToolInputAvailable() {
  // Asked first, as it uses up the interval between two presses whatever the table does.
  if (!InputChecker::Shared().IsUIInputAvailable()) return false;
  return !InputChecker::IsThereCardAnimationPlaying(gameHandler->GetDeck());
}

void GameScreenEvents::OpenInput() {
  InputChecker::Shared().EnableUIInput();
  InputChecker::Shared().EnableCardInput();
}

void GameScreenEvents::CloseInput() {
  InputChecker::Shared().DisableUIInput();
  InputChecker::Shared().DisableCardInput();
}

void GameScreenEvents::OnTipButtonClick() {
  if (!ToolInputAvailable()) return;
  // No tip can help a table proved lost; one merely undecided still gets its tip.
  if (lostPositionWatch != nullptr && lostPositionWatch->IsTableLost()) {
    SFXRepository::PlayGenericButtonClick();
    // The popup gets two ways out, a new match or an undo. Both call the controller without
    // passing ToolInputAvailable again, as the tip press has already passed it.
    popupHandler->ShowNoWinningMovesPopup([this] { OnNewGame(); }, [this] { gameHandler->UseUndo(); });
    return;
  }
  // The gates are shut before the tip starts, and its callback is what reopens them. UseTip
  // therefore has to call it on each path, or the screen stays deaf to buttons and cards.
  CloseInput();
  SFXRepository::PlayTipClick();
  gameHandler->UseTip([this] {
    OpenInput();
    SFXRepository::PlayTipAnimationEnd();
  });
}

void GameScreenEvents::OnMagicWandButtonClick() {
  if (!ToolInputAvailable()) return;
  // Every accepted press counts, also one with no use left.
  ++gameHandler->MagicWandClicks;
  // Tested before the gates are shut: the callback that reopens them goes to UseMagicWand, so
  // returning after CloseInput would leave them closed.
  if (!gameHandler->IsMagicWandAvailable()) return;
  CloseInput();
  SFXRepository::PlayMagicWandClick();
  gameHandler->UseMagicWand([this] { OpenInput(); });
}

void GameScreenEvents::OnUndoButtonClick() {
  if (!ToolInputAvailable()) return;
  SFXRepository::PlayUndoClick();
  gameHandler->UseUndo();
}

void GameScreenEvents::OnAutoCompleteButtonClick() {
  if (!ToolInputAvailable()) return;
  gameHandler->StartAutoComplete();
}

void GameScreenEvents::OnMenuButtonClick() {
  // The menu asks the UI gate alone, so unlike the tools it can open while a card is still moving.
  if (!InputChecker::Shared().IsUIInputAvailable()) return;
  screenNavigator->StartLayeredScreenTransition(ScreenID::NONE, ScreenID::CONFIG);
}

void GameScreenEvents::HideConfigurationLayer() {
  // The back key reaches the abandon popup from the bare game screen too, where there is no
  // settings layer to close.
  if (configurationScreen != nullptr && configurationScreen->ActiveSelf())
    screenNavigator->StartLayeredScreenTransition(ScreenID::CONFIG, ScreenID::NONE);
}

void GameScreenEvents::ConfirmAbandon() {
  ShowAbandonPopup([this] {
    HideConfigurationLayer();
    OnGameAbandon();
  });
}

void GameScreenEvents::OnExitGameButtonClick() {
  SFXRepository::PlayGenericButtonClick();
  ConfirmAbandon();
}

void GameScreenEvents::OnRestartGameButtonClick() {
  SFXRepository::PlayGenericButtonClick();
  ShowRestartPopup([this] {
    HideConfigurationLayer();
    gameHandler->RestartGame();
  });
}

void GameScreenEvents::OnNewGameButtonClick() {
  SFXRepository::PlayGenericButtonClick();
  ShowStartNewGamePopup([this] {
    HideConfigurationLayer();
    gameHandler->NewGame();
  });
}

void GameScreenEvents::OnStartSingleplayer(bool newGame, const std::optional<SavedGame>& savedGame) {
  // ExitGame left this object inactive after the last match, so it is switched on before a match
  // is started on it.
  gameHandler->Object().SetActive(true);
  // A request for a new match wins even when a stored one is passed along, and a request to resume
  // with nothing stored deals a new match. The optional is thus read just where it holds a value.
  if (newGame || !savedGame) {
    gameHandler->StartGame();
  } else {
    gameHandler->StartSavedGame(*savedGame);
  }
  if (songRepository == nullptr) return;
  if (engine::Random::Range(0, 2) == 0) {
    songRepository->PlaySong1();
  } else {
    songRepository->PlaySong2();
  }
}

void GameScreenEvents::ExitGame() {
  if (songRepository != nullptr) songRepository->Stop();
  gameHandler->Object().SetActive(false);
}

void GameScreenEvents::OnGameAbandon() {
  // The controller closes the match while its object is still active; ExitGame then stops the
  // music and switches the object off.
  gameHandler->AbandonGame();
  ExitGame();
}

void GameScreenEvents::OnEndGameExit() {
  // The same way out as OnGameAbandon, except that the controller is told of a finished match and
  // not of an abandoned one.
  gameHandler->ExitGame();
  ExitGame();
}

void GameScreenEvents::OnRestartGame() { gameHandler->RestartGame(); }

void GameScreenEvents::OnNewGame() { gameHandler->NewGame(); }

void GameScreenEvents::OnEndGame(std::function<void()> animationStartAction,
                                 std::function<void()> animationEndAction) {
  // Both listeners are handed over before the transition starts, so that its start is not missed.
  screenNavigator->SetAnimationStartListener(std::move(animationStartAction));
  screenNavigator->SetAnimationEndListener(std::move(animationEndAction));
  screenNavigator->StartLayeredScreenTransition(ScreenID::NONE, ScreenID::END_GAME);
  // Until the end-of-match screen starts to close again.
  if (cardInputHandler != nullptr) cardInputHandler->DisableCardInput();
}

void GameScreenEvents::ShowAutoCompletePopup() {
  // Accepting starts the auto-complete at once. The other action brings up the button instead, so
  // that the player can still start it later through OnAutoCompleteButtonClick.
  popupHandler->ShowAutoCompletePopup([this] { gameHandler->StartAutoComplete(); },
                                      [this] { gameHandler->SetAutoCompleteButtonEnable(true); });
}

void GameScreenEvents::ShowNoMoreValidMovesMagicWand() {
  popupHandler->ShowNoMoreValidMovementsLeftMagicWandPopup();
}

void GameScreenEvents::ShowNoMoreTips() { popupHandler->ShowNoMoreTipsPopup(); }

void GameScreenEvents::ShowNoMoreMovementsToUndo() { popupHandler->ShowNoMoreMovementsToUndoPopup(); }

void GameScreenEvents::ShowAbandonPopup(std::function<void()> onPopupConfirmAction, ScreenID screenID) {
  popupHandler->ShowAbandonGamePopup(std::move(onPopupConfirmAction), screenID);
}

void GameScreenEvents::ShowRestartPopup(std::function<void()> onPopupConfirmAction) {
  popupHandler->ShowRestartGamePopup(std::move(onPopupConfirmAction));
}

void GameScreenEvents::ShowStartNewGamePopup(std::function<void()> onPopupConfirmAction) {
  popupHandler->ShowStartNewGamePopup(std::move(onPopupConfirmAction));
}

void GameScreenEvents::OnInputBack() {
  // A press of back deals with the popup first and goes no further; it asks about leaving the
  // match when no popup is visible.
  if (popupHandler->IsPopupVisible()) {
    if (BasePopup* popup = popupHandler->GetCurrentPopup()) popup->OnClosePopup();
    return;
  }
  ConfirmAbandon();
}

}  // namespace game
