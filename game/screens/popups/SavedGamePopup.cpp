/*
 * Fills the shared Yes/No popup with the saved-match texts; what either answer does is not decided
 * here.
 */
#include "game/screens/popups/SavedGamePopup.h"

namespace game {

SavedGamePopup::SavedGamePopup(const GameStrings& strings, engine::SceneObject& layout)
    : ConfirmationPopup(
          strings, layout,
          {strings.SavedGamePopupTitle, strings.SavedGamePopupMessage, strings.Yes, strings.No}) {}

}  // namespace game
