/*
 * Drops the later action on disabling, after the base's own cleanup.
 */
#include "game/screens/popups/SendSuggestionPopupEvents.h"

namespace game {

void SendSuggestionPopupEvents::OnDisabled() {
  PopupEvents::OnDisabled();
  laterButtonClickAction = nullptr;
}

}  // namespace game
