#pragma once

namespace game {

// Switches for trying the game out in debug builds. Nothing in the game sets them; a developer does, by hand.
class GameDebug {
 public:
  // Shows the auto-complete button in every match, finishable or not.
  static bool AlwaysAutoCompletable();
  static void SetAlwaysAutoCompletable(bool enabled);
};

}  // namespace game
