/*
 * Gives ConfirmationPopup the new-game question's texts and leaves both answers to the base and
 * the caller.
 */
#include "game/screens/popups/StartNewGamePopup.h"

namespace game {

StartNewGamePopup::StartNewGamePopup(const GameStrings& strings, engine::SceneObject& layout)
    : ConfirmationPopup(
          strings, layout,
          {strings.StartNewGamePopupTitle, strings.StartNewGamePopupMessage, strings.Yes, strings.No}) {}

}  // namespace game
