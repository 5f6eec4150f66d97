#pragma once

#include <functional>
#include <memory>

#include "game/localization/GameStrings.h"

namespace engine {
class SceneObject;
}

namespace game {

class PopupEvents;
class PopupUIHandler;

// One showing of a popup on a layout of the scene. The layout's controls are bound to this object while
// it shows, and those bindings keep it alive: a popup replaced as the current one while its own button
// runs finishes that press first.
class BasePopup : public std::enable_shared_from_this<BasePopup> {
 public:
  BasePopup(const GameStrings& strings, engine::SceneObject& layout);
  BasePopup(const BasePopup&) = delete;
  BasePopup& operator=(const BasePopup&) = delete;
  virtual ~BasePopup() = default;

  virtual void ShowPopup();
  virtual void HidePopup();
  virtual void OnClosePopup() { HidePopup(); }
  virtual void OnPopupBackgroundClick() { HidePopup(); }
  virtual void OnPopupConfirm();
  virtual void OnPopupDeny();

  bool IsVisible() const;
  void SetOnPopupConfirm(std::function<void()> action) { onPopupConfirm = std::move(action); }
  void SetOnPopupDeny(std::function<void()> action) { onPopupDeny = std::move(action); }

 protected:
  // A binding for the layout's controls that runs one of this popup's operations.
  std::function<void()> Bound(void (BasePopup::*operation)());

  const GameStrings& gameStrings;
  engine::SceneObject& popup;
  std::function<void()> onPopupConfirm;
  std::function<void()> onPopupDeny;
};

}  // namespace game
