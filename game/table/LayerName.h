#pragma once

namespace game {

// The sorting layers the table draws on. The scene lists them back to front; a dragged or flying card
// is on DETTACHED_CARD, which the scene puts above ATTACHED_CARD so that nothing lying on the table hides it.
struct LayerName {
  static constexpr const char* TABLE_SPOT = "TableSpot";
  static constexpr const char* ATTACHED_CARD = "AttachedCard";
  static constexpr const char* COACH_MARK_BACKGROUND = "CoachMarkBackground";
  static constexpr const char* DETTACHED_CARD = "DettachedCard";
  static constexpr const char* TABLE_SPOT_SELECTOR = "TableSpotSelector";
  static constexpr const char* FX = "FX";
};

}  // namespace game
