/*
 * Fills the yes/no layout with its four texts, binds the three controls to this popup and only
 * then activates the layout. All of this is repeated on each show, because the layout is shared
 * and PopupEvents drops its bindings when it is disabled.
 */
#include "game/screens/popups/ConfirmationPopup.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "game/screens/popups/PopupEvents.h"
#include "game/screens/popups/PopupUIHandler.h"

namespace game {

ConfirmationPopup::ConfirmationPopup(const GameStrings& strings, engine::SceneObject& layout,
                                     PopupTexts texts)
    : BasePopup(strings, layout),
      popupUIHandler(layout.Get<PopupUIHandler>()),
      popupEvents(layout.Get<PopupEvents>()),
      texts_(std::move(texts)) {}

void ConfirmationPopup::ShowPopup() {
  if (popupUIHandler != nullptr) {
    popupUIHandler->SetTitle(texts_.title);
    popupUIHandler->SetMessage(texts_.message);
    popupUIHandler->SetPositiveButtonText(texts_.positive);
    popupUIHandler->SetNegativeButtonText(texts_.negative);
  }
  if (popupEvents != nullptr) {
    popupEvents->SetOnPositiveButtonClick(Bound(&BasePopup::OnPopupConfirm));
    popupEvents->SetOnNegativeButtonClick(Bound(&BasePopup::OnPopupDeny));
    // Bound takes only BasePopup operations and OnCloseControl is not one, hence the lambda; self
    // keeps the popup alive while this makes the call.
    popupEvents->SetOnCloseButtonClick([self = shared_from_this(), this] { OnCloseControl(); });
  }
  BasePopup::ShowPopup();
}

}  // namespace game
