/*
 * Puts the new-game label on the confirm button and the undo label on the deny button.
 */
#include "game/screens/popups/NoWinningMovesPopup.h"

namespace game {

NoWinningMovesPopup::NoWinningMovesPopup(const GameStrings& strings, engine::SceneObject& layout)
    : ConfirmationPopup(strings, layout,
                        {strings.NoWinningMovesRemain, strings.NoWinningMovesPopupMessage, strings.NewGame,
                         strings.Undo}) {}

}  // namespace game
