#include "app/DebugFormKey.h"

#include <SDL_keycode.h>

#include "engine/input/Input.h"
#include "game/resources/SFXRepository.h"
#include "game/screens/popups/PopupHandler.h"
#include "game/table/Deck.h"
#include "game/table/GameDebug.h"
#include "game/table/GameHandler.h"

void DebugFormKey::OnFrame() {
  if (!engine::Input::Current().KeyDown(SDLK_F9)) return;
  if (popupHandler->IsPopupVisible() || !gameHandler->IsReadyForPlayerAction()) return;
  game::SFXRepository::PlayGenericButtonClick();
  game::GameHandler* match = gameHandler;
  popupHandler->ShowDebugModePopup([match](int gameSeed, bool alwaysAutoCompletable) {
    game::Deck::SetChoosenGameSeed(gameSeed);
    game::GameDebug::SetAlwaysAutoCompletable(alwaysAutoCompletable);
    // Not NewGame, which forgets a chosen seed: the shuffle takes the chosen one when there is one.
    match->StartGame();
  });
}
