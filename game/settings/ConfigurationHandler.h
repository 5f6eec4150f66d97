#pragma once

#include "game/settings/Configuration.h"
#include "game/settings/ConfigurationPreferences.h"
#include "game/settings/IConfigurationHandler.h"
#include "game/settings/SharedState.h"
#include "game/settings/ThemeHandler.h"

namespace game {

class TableSpots;

// Applies each of the player's settings to the running game and stores every change at once. The stored
// record is the only copy of the choices; the two play flags mirror its switches for the table to read.
class ConfigurationHandler : public ThemeHandler, public IConfigurationHandler {
 public:
  using ThemeHandler::ThemeHandler;

  // Set in the scene.
  TableSpots* tableSpots = nullptr;

  // The play flags, false until the stored settings are applied; only this class writes them.
  static bool MoveByTouching() { return SharedState::Current().moveByTouching; }
  static bool RightHandedMode() { return SharedState::Current().rightHandedMode; }

  // Every stored setting applied, switches first, then the table's side, the background, the backs and the
  // faces. Called once, before the first frame.
  void LoadConfiguration() override;
  Configuration GetConfiguration() { return configurationPreferences.GetConfiguration(); }

  void OnMoveByTouchingChange(bool enabled);
  // Moves the stock, the waste and the foundations, with the cards on them, to the chosen side at once.
  void OnRightHandedModeChange(bool enabled);
  void OnSoundEffectsChange(bool enabled);
  void OnBackgroundMusicChange(bool enabled);

 protected:
  void OnCardBackChange(CardBackType type) override;
  void OnCardFaceChange(CardFaceType type) override;
  void OnBackgroundChange(BackgroundType type) override;

 private:
  void ApplyTableSpotsOrientation(bool rightHandedMode);
  // Reads the stored record afresh, sets one field and stores it.
  template <class Value>
  void Store(Value Configuration::*field, Value value);

  ConfigurationPreferences configurationPreferences;
};

}  // namespace game
