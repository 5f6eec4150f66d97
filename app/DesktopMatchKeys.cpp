/*
 * Turns a key press into a call on the handler behind the matching on-screen button. Each frame
 * passes three gates in order: no visible popup, the game screen on top, and a match ready for the
 * player. The if-chain then lets at most one key act per frame, the first in its order.
 */
#include "app/DesktopMatchKeys.h"

#include <SDL_keycode.h>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "game/screens/ScreenInputHandler.h"
#include "game/screens/game/GameScreenEvents.h"
#include "game/screens/popups/PopupHandler.h"
#include "game/table/GameHandler.h"
#include "game/table/Stock.h"
#include "game/table/TableSpots.h"

bool DesktopMatchKeys::GameScreenOnTop() const {
  const engine::SceneObject& screen = gameScreenEvents->Object();
  if (!screen.ActiveInHierarchy()) return false;
  // The screen's back-key handler knows whether a layered screen lies over it; the match keys ask the same
  // question without using up the interface's interval.
  const engine::Transform* parent = screen.GetTransform().Parent();
  // Without a parent there are no sibling screens that could cover this one, so being active is
  // enough.
  if (parent == nullptr) return true;
  const auto handlers = parent->Object().CollectInChildren<game::ScreenInputHandler>();
  // The last handler collected counts as the topmost screen. The empty check comes first because
  // back() needs at least one element.
  return !handlers.empty() && &handlers.back()->Object() == &screen;
}

void DesktopMatchKeys::OnFrame() {
  if (popupHandler != nullptr && popupHandler->IsPopupVisible()) return;
  if (!GameScreenOnTop() || !gameHandler->IsReadyForPlayerAction()) return;
  const engine::Input& input = engine::Input::Current();
  game::GameScreenEvents& buttons = *gameScreenEvents;
  if (input.KeyDown(SDLK_t)) {
    buttons.OnTipButtonClick();
  } else if (input.KeyDown(SDLK_w)) {
    buttons.OnMagicWandButtonClick();
  } else if (input.KeyDown(SDLK_z)) {
    buttons.OnUndoButtonClick();
  } else if (input.KeyDown(SDLK_a)) {
    if (gameHandler->IsAutoCompleteAvailable()) buttons.OnAutoCompleteButtonClick();
  } else if (input.KeyDown(SDLK_n)) {
    buttons.OnNewGameButtonClick();
  } else if (input.KeyDown(SDLK_r)) {
    buttons.OnRestartGameButtonClick();
  } else if (input.KeyDown(SDLK_d)) {
    // The draw goes straight to the stock rather than through the screen's events.
    gameHandler->tableSpots->stock->OnBuyCard();
  }
}
