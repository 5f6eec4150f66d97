#pragma once

#include <functional>

namespace game {

// The game screen's popups and its hand-over to the end-of-match screen.
class IGameScreenEvents {
 public:
  virtual ~IGameScreenEvents() = default;

  virtual void ShowNoMoreTips() = 0;
  virtual void ShowNoMoreValidMovesMagicWand() = 0;
  virtual void ShowNoMoreMovementsToUndo() = 0;
  virtual void ShowAutoCompletePopup() = 0;
  // animationStartAction runs as the end-of-match screen opens, animationEndAction once it is shown.
  virtual void OnEndGame(std::function<void()> animationStartAction,
                         std::function<void()> animationEndAction) = 0;
};

}  // namespace game
