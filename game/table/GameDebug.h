#pragma once

namespace game {

// Switches for trying the game out in development builds (engine::BuildKind); the debug form sets them.
class GameDebug {
 public:
  // Shows the auto-complete button in every match, finishable or not.
  static bool AlwaysAutoCompletable();
  static void SetAlwaysAutoCompletable(bool enabled);
};

}  // namespace game
