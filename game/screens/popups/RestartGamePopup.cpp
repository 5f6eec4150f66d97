/*
 * Hands the restart question's four texts to ConfirmationPopup in the order title, message,
 * positive, negative.
 */
#include "game/screens/popups/RestartGamePopup.h"

namespace game {

RestartGamePopup::RestartGamePopup(const GameStrings& strings, engine::SceneObject& layout)
    : ConfirmationPopup(
          strings, layout,
          {strings.RestartGamePopupTitle, strings.RestartGamePopupMessage, strings.Yes, strings.No}) {}

}  // namespace game
