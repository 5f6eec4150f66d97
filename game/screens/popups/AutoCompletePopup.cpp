#include "game/screens/popups/AutoCompletePopup.h"

#include "game/screens/popups/PopupEvents.h"

namespace game {

AutoCompletePopup::AutoCompletePopup(const GameStrings& strings, engine::SceneObject& layout)
    : ConfirmationPopup(
          strings, layout,
          {strings.AutoCompletePopupTitle, strings.AutoCompletePopupMessage, strings.Yes, strings.No}) {}

void AutoCompletePopup::OnPopupBackgroundClick() {
  if (!IsVisible()) return;
  // A tap beside the panel is the close control's press, with its click.
  if (popupEvents != nullptr) {
    popupEvents->OnCloseButtonClick();
  } else {
    OnCloseControl();
  }
}

}  // namespace game
