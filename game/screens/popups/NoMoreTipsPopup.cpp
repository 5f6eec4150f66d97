/*
 * Hands its message to NoticePopup, which does the rest.
 */
#include "game/screens/popups/NoMoreTipsPopup.h"

namespace game {

NoMoreTipsPopup::NoMoreTipsPopup(const GameStrings& strings, engine::SceneObject& layout)
    : NoticePopup(strings, layout, strings.NoMoreTipsPopupMessage) {}

}  // namespace game
