/*
 * Numbers the input choices that a GameFlavor record can hold.
 */
#pragma once

namespace game {

enum class CardInputOptions : int { DRAG_OR_TOUCH = 0, DRAG = 1, TOUCH = 2 };

}  // namespace game
