#pragma once

#include <functional>
#include <optional>

#include "game/screens/ScreenEvents.h"
#include "game/settings/SavedGame.h"

namespace game {

class GameScreenEvents;
class MainScreenViewHandler;

// The first screen: the way into a match (new, or the stored one resumed), the draw mode, Vegas scoring
// and winnable deals stored the moment they are chosen, and the quit question on the back key.
class MainScreenEvents : public ScreenEvents {
 public:
  // Set in the scene.
  GameScreenEvents* gameScreenEvents = nullptr;

  void OnSingleplayerButtonClick();
  void OnConfigButtonClick();
  void OnStatsButtonClick();
  // The draw-mode buttons pass 1 or 3.
  void OnDrawOneModeSelected(int drawModeAsInt);
  void OnInputBack() override;
  // Enter on the desktop presses Play.
  void OnInputAccept() override;

 protected:
  // Needs the MainScreenViewHandler on the same object, added before it.
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnEnabled() override;

 private:
  // The morning or the night look, by the player's clock.
  void ShowForTheHour();
  void GoToGameScreen(std::function<void()> onTransitionEnd);
  void StartSingleplayer(bool newGame, const std::optional<SavedGame>& savedGame);

  MainScreenViewHandler* mainScreenViewHandler = nullptr;
};

}  // namespace game
