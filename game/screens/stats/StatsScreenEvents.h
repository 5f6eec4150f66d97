#pragma once

#include "game/screens/ScreenEvents.h"

namespace game {

class StatsScreenViewHandler;

// The lifetime statistics over the main screen, read afresh each time the screen comes in, with a reset
// that asks first. Neither button waits out the interval between two presses.
class StatsScreenEvents : public ScreenEvents {
 public:
  void OnCloseButtonClick();
  void OnResetStatsButtonClick();
  // Closes the screen, also over an open popup.
  void OnInputBack() override;

 protected:
  // Needs the StatsScreenViewHandler on the same object, added before it.
  void OnCreated() override;
  void OnEnabled() override;

 private:
  void LoadStats();

  StatsScreenViewHandler* statsScreenViewHandler = nullptr;
};

}  // namespace game
