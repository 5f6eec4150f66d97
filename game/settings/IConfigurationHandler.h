#pragma once

namespace game {

// Applies the player's stored settings (table side, card faces and backs, sound) to the scene.
class IConfigurationHandler {
 public:
  virtual ~IConfigurationHandler() = default;

  virtual void LoadConfiguration() = 0;
};

}  // namespace game
