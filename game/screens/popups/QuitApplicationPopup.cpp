#include "game/screens/popups/QuitApplicationPopup.h"

#include "engine/platform/Runtime.h"

namespace game {

QuitApplicationPopup::QuitApplicationPopup(const GameStrings& strings, engine::SceneObject& layout)
    : ConfirmationPopup(
          strings, layout,
          {strings.QuitApplicationPopupTitle, strings.QuitApplicationPopupMessage, strings.Yes, strings.No}) {
}

void QuitApplicationPopup::OnPopupConfirm() {
  ConfirmationPopup::OnPopupConfirm();
  // The runtime ends the frame loop; the store is flushed as the app closes.
  if (engine::Runtime::HasCurrent()) engine::Runtime::Current().RequestQuit();
}

}  // namespace game
