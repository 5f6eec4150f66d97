/*
 * Passes the magic wand's message by value, so the notice holds its own string until shown.
 */
#include "game/screens/popups/NoMovementstMagicWandPopup.h"

namespace game {

NoMovementstMagicWandPopup::NoMovementstMagicWandPopup(const GameStrings& strings,
                                                       engine::SceneObject& layout)
    : NoticePopup(strings, layout, strings.NoMoreMovementsLeftMagicWandPopupMessage) {}

}  // namespace game
