/*
 * Turns a session's favour into its name and back by searching one table, so both directions
 * agree.
 */
#include "tests/killsoak/SessionFavour.h"

#include <array>
#include <utility>

namespace killsoak {

namespace {

using enum SessionFavour;

constexpr std::array<std::pair<SessionFavour, std::string_view>, 7> NAMES{{
    {NONE, "none"},
    {UNDO, "undo"},
    {DRAW, "draw"},
    {WAND, "wand"},
    {DEAL, "deal"},
    {LINE, "line"},
    {SCREENS, "screens"},
}};

}  // namespace

std::string_view SessionFavourName(SessionFavour favour) {
  for (const auto& [named, name] : NAMES) {
    if (named == favour) return name;
  }
  return "unknown";
}

// The match is exact and case-sensitive: "line" gives LINE, while "Line" and the "unknown" of
// SessionFavourName give nullopt.
std::optional<SessionFavour> SessionFavourNamed(std::string_view name) {
  for (const auto& [favour, favourName] : NAMES) {
    if (favourName == name) return favour;
  }
  return std::nullopt;
}

}  // namespace killsoak
