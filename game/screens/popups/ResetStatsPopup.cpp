/*
 * Supplies the reset question's title, message, Yes and No to ConfirmationPopup, and changes no
 * behaviour.
 */
#include "game/screens/popups/ResetStatsPopup.h"

namespace game {

ResetStatsPopup::ResetStatsPopup(const GameStrings& strings, engine::SceneObject& layout)
    : ConfirmationPopup(
          strings, layout,
          {strings.ResetStatsPopupTitle, strings.ResetStatsPopupMessage, strings.Yes, strings.No}) {}

}  // namespace game
