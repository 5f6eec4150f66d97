#pragma once

#include <functional>

#include "game/screens/popups/PopupEvents.h"

namespace game {

// The suggestion form's presses: the popup's own, and a "later" control that runs silently.
class SendSuggestionPopupEvents : public PopupEvents {
 public:
  void SetOnLaterButtonClick(std::function<void()> action) { laterButtonClickAction = std::move(action); }
  void OnLaterButtonClick() { Run(laterButtonClickAction); }

 protected:
  void OnDisabled() override;

 private:
  std::function<void()> laterButtonClickAction;
};

}  // namespace game
