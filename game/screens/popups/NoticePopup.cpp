/*
 * Holds one message and, on each show, writes it with the shared title and button label, binds the
 * controls and then activates the layout. Derived notices differ only in the message they pass.
 */
#include "game/screens/popups/NoticePopup.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "game/screens/popups/PopupEvents.h"
#include "game/screens/popups/PopupUIHandler.h"

namespace game {

NoticePopup::NoticePopup(const GameStrings& strings, engine::SceneObject& layout, std::string message)
    : BasePopup(strings, layout),
      popupUIHandler(layout.Get<PopupUIHandler>()),
      popupEvents(layout.Get<PopupEvents>()),
      message_(std::move(message)) {}

void NoticePopup::ShowPopup() {
  if (popupUIHandler != nullptr) {
    popupUIHandler->SetTitle(gameStrings.WarningPopupTitle);
    popupUIHandler->SetMessage(message_);
    popupUIHandler->SetPositiveButtonText(gameStrings.Ok);
  }
  if (popupEvents != nullptr) {
    // Confirm hides first and then runs a confirm action if one was set; closing only hides.
    popupEvents->SetOnPositiveButtonClick(Bound(&BasePopup::OnPopupConfirm));
    popupEvents->SetOnCloseButtonClick(Bound(&BasePopup::OnClosePopup));
  }
  BasePopup::ShowPopup();
}

}  // namespace game
