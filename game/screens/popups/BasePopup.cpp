/*
 * Shows and hides one layout and runs the caller's confirm or deny action after hiding it, so an
 * action may show another popup on the same layout without having it hidden again.
 */
#include "game/screens/popups/BasePopup.h"

#include "engine/core/SceneObject.h"

namespace game {

BasePopup::BasePopup(const GameStrings& strings, engine::SceneObject& layout)
    : gameStrings(strings), popup(layout) {}

void BasePopup::ShowPopup() { popup.SetActive(true); }

void BasePopup::HidePopup() { popup.SetActive(false); }

bool BasePopup::IsVisible() const { return popup.ActiveInHierarchy(); }

void BasePopup::OnPopupConfirm() {
  HidePopup();
  // The copy stays whole even if the action sets a new one.
  const std::function<void()> action = onPopupConfirm;
  if (action) action();
}

void BasePopup::OnPopupDeny() {
  HidePopup();
  const std::function<void()> action = onPopupDeny;
  if (action) action();
}

std::function<void()> BasePopup::Bound(void (BasePopup::*operation)()) {
  // A shared_ptr must already own the popup, or shared_from_this throws. The call through the
  // member pointer is virtual, so overrides run.
  return [self = shared_from_this(), operation] { ((*self).*operation)(); };
}

}  // namespace game
