/*
 * Labels the seed form, binds Ok and the close control, and on Ok passes what was entered to an
 * action of its own type. That action takes the seed and the switch, so the base's confirm action
 * is not used.
 */
#include "game/screens/popups/DebugModePopup.h"

#include "engine/core/SceneObject.h"
#include "game/screens/popups/DebugModePopupUIHandler.h"
#include "game/screens/popups/PopupEvents.h"

namespace game {

DebugModePopup::DebugModePopup(const GameStrings& strings, engine::SceneObject& layout)
    : BasePopup(strings, layout),
      popupUIHandler(layout.Get<DebugModePopupUIHandler>()),
      popupEvents(layout.Get<PopupEvents>()) {}

void DebugModePopup::ShowPopup() {
  if (popupUIHandler != nullptr) {
    popupUIHandler->SetTitle(TITLE);
    popupUIHandler->SetPositiveButtonText(gameStrings.Ok);
    popupUIHandler->SetNegativeButtonText(gameStrings.Cancel);
  }
  if (popupEvents != nullptr) {
    popupEvents->SetOnPositiveButtonClick(Bound(&BasePopup::OnPopupConfirm));
    popupEvents->SetOnCloseButtonClick(Bound(&BasePopup::OnClosePopup));
  }
  BasePopup::ShowPopup();
}

// Reads the form and runs the action before hiding, the reverse of the base's order, so the hide
// would also close anything the action showed on this layout. Without a view the action gets 0 and
// false.
void DebugModePopup::OnPopupConfirm() {
  const int seed = popupUIHandler != nullptr ? popupUIHandler->GameSeedInput() : 0;
  const bool alwaysAutoCompletable =
      popupUIHandler != nullptr && popupUIHandler->AlwaysAutoCompletableToogle();
  const std::function<void(int, bool)> action = confirmAction;
  if (action) action(seed, alwaysAutoCompletable);
  HidePopup();
}

}  // namespace game
