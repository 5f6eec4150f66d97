#include "app/DesktopMatchKeys.h"

#include <SDL_keycode.h>

#include "engine/input/Input.h"
#include "game/input/IInputGates.h"
#include "game/input/InputChecker.h"
#include "game/resources/SFXRepository.h"
#include "game/screens/popups/PopupHandler.h"
#include "game/table/GameHandler.h"
#include "game/table/Stock.h"
#include "game/table/TableSpots.h"

void DesktopMatchKeys::OnFrame() {
  const engine::Input& input = engine::Input::Current();
  if (popupHandler != nullptr && popupHandler->IsPopupVisible()) {
    // Until the game screen takes the back key, the match closes its own popups with it.
    if (input.BackPressed() && game::InputChecker::Shared().IsUIInputAvailable()) popupHandler->HidePopup();
    return;
  }
  if (!gameHandler->IsReadyForPlayerAction()) return;
  if (input.KeyDown(SDLK_t)) {
    UseTip();
  } else if (input.KeyDown(SDLK_w)) {
    UseMagicWand();
  } else if (input.KeyDown(SDLK_z)) {
    game::SFXRepository::PlayUndoClick();
    gameHandler->UseUndo();
  } else if (input.KeyDown(SDLK_a)) {
    if (gameHandler->IsAutoCompleteAvailable()) gameHandler->StartAutoComplete();
  } else if (input.KeyDown(SDLK_n)) {
    game::SFXRepository::PlayGenericButtonClick();
    gameHandler->NewGame();
  } else if (input.KeyDown(SDLK_r)) {
    game::SFXRepository::PlayGenericButtonClick();
    gameHandler->RestartGame();
  } else if (input.KeyDown(SDLK_d)) {
    gameHandler->tableSpots->stock->OnBuyCard();
  }
}

void DesktopMatchKeys::UseTip() {
  CloseInput();
  game::SFXRepository::PlayTipClick();
  gameHandler->UseTip([this] {
    OpenInput();
    game::SFXRepository::PlayTipAnimationEnd();
  });
}

void DesktopMatchKeys::UseMagicWand() {
  // Counted before availability is asked, as the wand button counts its presses.
  ++gameHandler->MagicWandClicks;
  if (!gameHandler->IsMagicWandAvailable()) return;
  CloseInput();
  game::SFXRepository::PlayMagicWandClick();
  gameHandler->UseMagicWand([this] { OpenInput(); });
}

void DesktopMatchKeys::CloseInput() {
  if (game::IInputGates* gates = gameHandler->inputGates) {
    gates->DisableUIInput();
    gates->DisableCardInput();
  }
}

void DesktopMatchKeys::OpenInput() {
  if (game::IInputGates* gates = gameHandler->inputGates) {
    gates->EnableUIInput();
    gates->EnableCardInput();
  }
}
