#pragma once

#include "game/screens/popups/ConfirmationPopup.h"

namespace game {

// Offers to finish the match by itself. Declining in any way the player sees (No, the close control, a
// tap beside the panel) runs the caller's deny, which brings back the auto-complete button; the back key
// only hides it.
class AutoCompletePopup : public ConfirmationPopup {
 public:
  AutoCompletePopup(const GameStrings& strings, engine::SceneObject& layout);

  void OnPopupBackgroundClick() override;

 protected:
  void OnCloseControl() override { OnPopupDeny(); }
};

}  // namespace game
