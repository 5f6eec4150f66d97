#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "game/localization/GameStrings.h"
#include "game/screens/ScreenID.h"

namespace engine {
class SceneObject;
}

namespace game {

class BasePopup;
class ScreenNavigator;

// Shows every confirmation and notice of the app on the few layouts the scene gives it. Each showing
// makes a popup object for that one time; the one made last is the current popup, on which the back key
// and a tap on the dimmed background act.
class PopupHandler : public engine::Component {
 public:
  static constexpr float LOADING_SECONDS = 3.0f;

  engine::SceneObject* okPopup = nullptr;
  engine::SceneObject* yesNoPopup = nullptr;
  engine::SceneObject* loadingPopup = nullptr;
  engine::SceneObject* inputGameSeedPopup = nullptr;
  ScreenNavigator* screenNavigator = nullptr;
  // The loaded texts; they outlive the handler.
  const GameStrings* gameStrings = nullptr;

  void ShowQuitApplicationPopup();
  // The screen is not needed: an abandoned match always returns to the main screen.
  void ShowAbandonGamePopup(std::function<void()> onPopupConfirmAction, ScreenID screenID = ScreenID::GAME);
  void ShowRestartGamePopup(std::function<void()> onPopupConfirmAction);
  void ShowStartNewGamePopup(std::function<void()> onPopupConfirmAction);
  void ShowDebugModePopup(std::function<void(int, bool)> confirmAction);
  void ShowAutoCompletePopup(std::function<void()> onPopupConfirmAction,
                             std::function<void()> onPopupDenyAction);
  void ShowNoMoreValidMovementsLeftMagicWandPopup();
  void ShowNoMoreTipsPopup();
  // The table is proved lost: a new game, or an undo.
  void ShowNoWinningMovesPopup(std::function<void()> onNewGame, std::function<void()> onUndo);
  void ShowNoMoreMovementsToUndoPopup();
  void ShowStartSavedGamePopup(std::function<void()> popupConfirmAction,
                               std::function<void()> popupDenyAction);
  void ShowResetStatsPopup(std::function<void()> onPopupConfirmAction);

  // Shown, the loading notice hides by itself 3 s after the last call; each call starts that wait again.
  void SetLoadingVisibility(bool visible);

  BasePopup* GetCurrentPopup() const { return currentPopup.get(); }
  // The back key's close: it hides the current popup without confirming or denying anything.
  void HidePopup();
  void OnPopupBackgroundClick();
  bool IsPopupVisible() const;
  // Enter's press: the positive button of the popup on top, as a tap on it would. The loading notice has
  // none.
  void PressDefaultButton();

 protected:
  // Enter reaches the popup on top before anything under it, through the user-interface gate.
  void OnFrame() override;

 private:
  template <class Popup, class... Extra>
  Popup& Make(engine::SceneObject* layout, Extra&&... extra);
  void Show(std::function<void()> confirm = nullptr, std::function<void()> deny = nullptr);
  void HideLoading();

  std::shared_ptr<BasePopup> currentPopup;
  // The wait hides the loading notice it was started for, never a question shown after it.
  std::weak_ptr<BasePopup> loading_;
};

}  // namespace game
