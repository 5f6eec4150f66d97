#pragma once

#include <optional>
#include <string_view>

namespace killsoak {

// Which action a session plays more often than the others, so that the kill its round is waiting for comes
// soon; LINE plays the seeded winning line first, for a win and its auto-complete to be killed; SCREENS
// leaves the match for the main screen and comes back.
enum class SessionFavour { NONE, UNDO, DRAW, WAND, DEAL, LINE, SCREENS };

std::string_view SessionFavourName(SessionFavour favour);
std::optional<SessionFavour> SessionFavourNamed(std::string_view name);

}  // namespace killsoak
