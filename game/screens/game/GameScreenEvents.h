#pragma once

#include <functional>
#include <optional>

#include "game/screens/IGameScreenEvents.h"
#include "game/screens/ScreenEvents.h"
#include "game/screens/ScreenID.h"
#include "game/settings/SavedGame.h"

namespace engine {
class SceneObject;
}

namespace game {

class CardInputHandler;
class GameHandler;
namespace solver {
class LostPositionWatch;
}
class GameScreenViewHandler;
class SongRepository;

// The game screen's switchboard: every button and key of the match passes its gates here, with its sound,
// before the match controller acts; the popups the controller asks for are shown from here; and the screen
// opens and leaves matches for the main screen and the end of a match.
class GameScreenEvents : public ScreenEvents, public IGameScreenEvents {
 public:
  // Set in the scene; the songs and the settings screen may be left null.
  GameHandler* gameHandler = nullptr;
  SongRepository* songRepository = nullptr;
  GameScreenViewHandler* gameScreenViewHandler = nullptr;
  engine::SceneObject* configurationScreen = nullptr;
  CardInputHandler* cardInputHandler = nullptr;
  // May be left null: the tip then never tells of a lost table.
  solver::LostPositionWatch* lostPositionWatch = nullptr;

  void OnTipButtonClick();
  void OnMagicWandButtonClick();
  void OnUndoButtonClick();
  void OnAutoCompleteButtonClick();
  void OnMenuButtonClick();
  void OnExitGameButtonClick();
  void OnRestartGameButtonClick();
  void OnNewGameButtonClick();

  // From the main screen once the game screen has come in: a new match, or the stored one resumed.
  void OnStartSingleplayer(bool newGame, const std::optional<SavedGame>& savedGame);
  void OnEndGame(std::function<void()> animationStartAction,
                 std::function<void()> animationEndAction) override;
  void OnEndGameExit();
  void OnRestartGame();
  void OnNewGame();

  void ShowAutoCompletePopup() override;
  void ShowNoMoreValidMovesMagicWand() override;
  void ShowNoMoreTips() override;
  void ShowNoMoreMovementsToUndo() override;
  void ShowAbandonPopup(std::function<void()> onPopupConfirmAction, ScreenID screenID = ScreenID::GAME);
  void ShowRestartPopup(std::function<void()> onPopupConfirmAction);
  void ShowStartNewGamePopup(std::function<void()> onPopupConfirmAction);

  void OnInputBack() override;
  void OnGameAbandon();

 private:
  // Shut to the tools while the gates are closed or a card still flies.
  bool ToolInputAvailable();
  void OpenInput();
  void CloseInput();
  void ExitGame();
  void ConfirmAbandon();
  void HideConfigurationLayer();
};

}  // namespace game
