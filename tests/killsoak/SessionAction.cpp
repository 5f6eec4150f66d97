/*
 * Ties each session action to the single word that stands for it in the journal. One table serves
 * both directions, so a name written by SessionActionName is read back by SessionActionNamed as
 * the same action.
 */
#include "tests/killsoak/SessionAction.h"

#include <array>
#include <utility>

namespace killsoak {

namespace {

using enum SessionAction;

// An enumerator left without a row still compiles, but its name comes out as "unknown", which
// SessionActionNamed does not read back.
constexpr std::array<std::pair<SessionAction, std::string_view>, 12> NAMES{{
    {START, "start"},
    {DRAW, "draw"},
    {UNDO, "undo"},
    {WAND, "wand"},
    {TIP, "tip"},
    {AUTO_COMPLETE, "auto-complete"},
    {NEW_GAME, "new-game"},
    {RESTART, "restart"},
    {NEW_GAME_AFTER_WIN, "new-game-after-win"},
    {DRAG, "drag"},
    {TAP, "tap"},
    {LEAVE, "leave"},
}};

}  // namespace

std::string_view SessionActionName(SessionAction action) {
  for (const auto& [named, name] : NAMES) {
    if (named == action) return name;
  }
  return "unknown";
}

std::optional<SessionAction> SessionActionNamed(std::string_view name) {
  for (const auto& [action, actionName] : NAMES) {
    if (actionName == name) return action;
  }
  return std::nullopt;
}

bool MayDealAMatch(SessionAction action) {
  return action == START || action == NEW_GAME || action == RESTART || action == NEW_GAME_AFTER_WIN;
}

}  // namespace killsoak
