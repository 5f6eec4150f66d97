/*
 * Keeps one replaceable action for each way to answer a popup and runs it when the press arrives.
 * Disabling clears them all, so a popup must bind again at each show.
 */
#include "game/screens/popups/PopupEvents.h"

#include "game/resources/SFXRepository.h"

namespace game {

void PopupEvents::Run(const std::function<void()>& action) {
  const std::function<void()> running = action;
  if (running) running();
}

void PopupEvents::OnPositiveButtonClick() {
  SFXRepository::PlayGenericButtonClick();
  Run(positiveButtonClickAction);
}

void PopupEvents::OnNegativeButtonClick() {
  SFXRepository::PlayGenericButtonClick();
  Run(negativeButtonClickAction);
}

void PopupEvents::OnCloseButtonClick() {
  SFXRepository::PlayGenericButtonClick();
  Run(closeButtonClickAction);
}

void PopupEvents::Cancel() { Run(dismissAction); }

// Clearing also lets go of the popups these actions keep alive.
void PopupEvents::OnDisabled() {
  positiveButtonClickAction = nullptr;
  negativeButtonClickAction = nullptr;
  closeButtonClickAction = nullptr;
  dismissAction = nullptr;
}

}  // namespace game
