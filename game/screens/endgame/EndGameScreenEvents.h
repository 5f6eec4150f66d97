#pragma once

#include <functional>

#include "game/screens/IEndGameScreenEvents.h"
#include "game/screens/ScreenEvents.h"

namespace game {

class CardInputHandler;
class EndGameScreenAnimations;
class EndGameScreenViewHandler;
class GameScreenEvents;

// The results of a won match over its celebration, filled by the match controller, and the way on from
// there: exit to the main screen, the same deal again, or a new one. Card input, shut when the screen came
// in, opens again as the screen starts to close.
class EndGameScreenEvents : public ScreenEvents, public IEndGameScreenEvents {
 public:
  // Set in the scene.
  GameScreenEvents* gameScreenEvents = nullptr;
  CardInputHandler* cardInputHandler = nullptr;

  void LoadResults(const MatchResults& results) override;
  void ShowNewRecordMark() override;
  void OnUpdateCurrentScore(int score) override;

  void OnExitGameButtonClick();
  void OnRestartGameButtonClick();
  void OnNewGameButtonClick();
  void OnInputBack() override;

 protected:
  // Needs the EndGameScreenViewHandler and the EndGameScreenAnimations on the same object, added before it.
  void OnCreated() override;

 private:
  void FindParts();
  EndGameScreenViewHandler& View();
  EndGameScreenAnimations& Animations();
  void Exit();
  void Close(std::function<void()> animationEndAction);

  EndGameScreenViewHandler* endGameScreenViewHandler = nullptr;
  EndGameScreenAnimations* endGameScreenAnimations = nullptr;
};

}  // namespace game
