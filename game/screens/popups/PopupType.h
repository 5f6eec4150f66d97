#pragma once

namespace game {

// The kinds of popup layout. The handler picks its layouts by its own fields, never by this value.
enum class PopupType { YES_NO_POPUP = 0, OK_POPUP = 1, RATING_POPUP = 2 };

}  // namespace game
