#pragma once

#include "game/screens/popups/BasePopup.h"
#include "game/screens/popups/PopupTexts.h"

namespace game {

// A question on the yes/no layout: the positive button confirms, the negative one denies, and the close
// control runs `OnCloseControl`, which only hides unless a popup says otherwise.
class ConfirmationPopup : public BasePopup {
 public:
  ConfirmationPopup(const GameStrings& strings, engine::SceneObject& layout, PopupTexts texts);

  void ShowPopup() override;

 protected:
  virtual void OnCloseControl() { OnClosePopup(); }

  PopupUIHandler* popupUIHandler = nullptr;
  PopupEvents* popupEvents = nullptr;

 private:
  PopupTexts texts_;
};

}  // namespace game
