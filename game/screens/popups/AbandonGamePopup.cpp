/*
 * Adds the return to the main screen to a plain confirmation.
 */
#include "game/screens/popups/AbandonGamePopup.h"

#include "game/screens/ScreenNavigator.h"

namespace game {

AbandonGamePopup::AbandonGamePopup(const GameStrings& strings, engine::SceneObject& layout,
                                   ScreenNavigator* navigator)
    : ConfirmationPopup(strings, layout,
                        {strings.AbandonGamePopupTitle, strings.AbandonGamePopupMessage,
                         strings.AbandonGamePopupConfirmButton, strings.AbandonGamePopupDenyButton}),
      screenNavigator(navigator) {}

void AbandonGamePopup::OnPopupConfirm() {
  // The base goes first, so the popup is hidden and the caller's action has run before the
  // transition is asked for.
  ConfirmationPopup::OnPopupConfirm();
  if (screenNavigator != nullptr) screenNavigator->StartScreenTransition(ScreenID::GAME, ScreenID::MAIN);
}

}  // namespace game
