#pragma once

#include "game/screens/ScreenEvents.h"
#include "game/settings/BackgroundType.h"
#include "game/settings/CardBackType.h"
#include "game/settings/CardFaceType.h"

namespace engine::web {
class WebViewWindow;
}

namespace game {

class ConfigurationHandler;
class ConfigurationScreenViewHandler;

// The settings screen, layered over the main screen or a match: every switch and visual choice is applied
// and stored the moment it is made, through the configuration handler; there is nothing to confirm. The
// rules button opens the rules page in the player's language over everything.
class ConfigurationScreenEvents : public ScreenEvents {
 public:
  // Set in the scene.
  ConfigurationHandler* configurationHandler = nullptr;

  // The stored settings on the switches and the visual choices; hooks nothing.
  void LoadConfiguration();
  void OnRulesButtonClick();
  void OnTableBackgroundSelected(BackgroundType type);
  void OnCardFaceSelected(CardFaceType type);
  void OnCardBackSelected(CardBackType type);
  void OnMoveByTouchingChange(bool enabled);
  void OnRightHandedModeChange(bool enabled);
  // Closes the screen, unless a popup or the rules page is over it: those close first.
  void OnInputBack() override;

  // The rules page while it is open, else null.
  engine::web::WebViewWindow* RulesPage() const { return rulesPage; }

 protected:
  // Needs the ConfigurationScreenViewHandler on the same object, added before it.
  void OnCreated() override;
  void OnEnabled() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  bool OverMatch() const;
  void LoadVisualSelection();

  ConfigurationScreenViewHandler* configurationScreenViewHandler = nullptr;
  bool storedValuesShown = false;
  bool visualSelectionDue = false;
  engine::web::WebViewWindow* rulesPage = nullptr;
  // The back key that closes the rules page is not also the one that closes this screen, whichever of
  // the two hears it first.
  long rulesPageClosedAtFrame = -1;
};

}  // namespace game
