/*
 * Supplies only the message; NoticePopup adds the title, the button label and the bindings when
 * shown.
 */
#include "game/screens/popups/NoMoreMovementsToUndoPopup.h"

namespace game {

NoMoreMovementsToUndoPopup::NoMoreMovementsToUndoPopup(const GameStrings& strings,
                                                       engine::SceneObject& layout)
    : NoticePopup(strings, layout, strings.NoMoreMovementsToUndoPopupMessage) {}

}  // namespace game
