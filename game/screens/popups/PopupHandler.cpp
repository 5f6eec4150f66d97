/*
 * Makes a fresh popup object for every request, keeps it as the current one and shows it on one of
 * a few layouts shared between popups. Each request calls Make, which replaces the current popup,
 * and then Show, which sets the caller's actions and activates the layout. Closing, background
 * taps and the accept key all go to the current popup. The loading notice takes its own path, with
 * a timer that hides it if nothing else does.
 */
#include "game/screens/popups/PopupHandler.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "game/input/InputChecker.h"
#include "game/screens/popups/AbandonGamePopup.h"
#include "game/screens/popups/AutoCompletePopup.h"
#include "game/screens/popups/DebugModePopup.h"
#include "game/screens/popups/LoadingPopup.h"
#include "game/screens/popups/NoMoreMovementsToUndoPopup.h"
#include "game/screens/popups/NoMoreTipsPopup.h"
#include "game/screens/popups/NoWinningMovesPopup.h"
#include "game/screens/popups/NoMovementstMagicWandPopup.h"
#include "game/screens/popups/QuitApplicationPopup.h"
#include "game/screens/popups/ResetStatsPopup.h"
#include "game/screens/popups/RestartGamePopup.h"
#include "game/screens/popups/SavedGamePopup.h"
#include "game/screens/popups/StartNewGamePopup.h"

namespace game {

namespace {
// The key that ties the pending hide to its cancellation.
constexpr const char* HIDE_LOADING = "HideLoading";
}  // namespace

// Replacing the current popup does not hide it. The returned reference is good while the popup
// stays current, so it is for use at once. On a throw the old popup remains current.
template <class Popup, class... Extra>
Popup& PopupHandler::Make(engine::SceneObject* layout, Extra&&... extra) {
  // A scene without the layout or the texts is a fault of its build, not of play.
  if (layout == nullptr || gameStrings == nullptr) {
    throw std::logic_error("The popup handler \"" + Object().Name() + "\" lacks a layout or its texts");
  }
  auto popup = std::make_shared<Popup>(*gameStrings, *layout, std::forward<Extra>(extra)...);
  Popup& made = *popup;
  currentPopup = std::move(popup);
  return made;
}

// Needs a Make before it, as the current popup is used unchecked. An empty action is skipped, and
// the button then only does what the popup itself defines.
void PopupHandler::Show(std::function<void()> confirm, std::function<void()> deny) {
  // Held here as well: a popup's own callback may show the next one, which replaces it as current.
  const std::shared_ptr<BasePopup> popup = currentPopup;
  if (confirm) popup->SetOnPopupConfirm(std::move(confirm));
  if (deny) popup->SetOnPopupDeny(std::move(deny));
  popup->ShowPopup();
}

void PopupHandler::ShowQuitApplicationPopup() {
  Make<QuitApplicationPopup>(yesNoPopup);
  Show();
}

void PopupHandler::ShowAbandonGamePopup(std::function<void()> onPopupConfirmAction, ScreenID /*screenID*/) {
  Make<AbandonGamePopup>(yesNoPopup, screenNavigator);
  Show(std::move(onPopupConfirmAction));
}

void PopupHandler::ShowRestartGamePopup(std::function<void()> onPopupConfirmAction) {
  Make<RestartGamePopup>(yesNoPopup);
  Show(std::move(onPopupConfirmAction));
}

void PopupHandler::ShowStartNewGamePopup(std::function<void()> onPopupConfirmAction) {
  Make<StartNewGamePopup>(yesNoPopup);
  Show(std::move(onPopupConfirmAction));
}

// The action goes in through the popup's own setter because it takes the seed and the switch,
// which Show's plain confirm cannot carry.
void PopupHandler::ShowDebugModePopup(std::function<void(int, bool)> confirmAction) {
  Make<DebugModePopup>(inputGameSeedPopup).SetOnConfirmAction(std::move(confirmAction));
  Show();
}

void PopupHandler::ShowAutoCompletePopup(std::function<void()> onPopupConfirmAction,
                                         std::function<void()> onPopupDenyAction) {
  Make<AutoCompletePopup>(yesNoPopup);
  Show(std::move(onPopupConfirmAction), std::move(onPopupDenyAction));
}

void PopupHandler::ShowNoMoreValidMovementsLeftMagicWandPopup() {
  Make<NoMovementstMagicWandPopup>(okPopup);
  Show();
}

void PopupHandler::ShowNoMoreTipsPopup() {
  Make<NoMoreTipsPopup>(okPopup);
  Show();
}

void PopupHandler::ShowNoWinningMovesPopup(std::function<void()> onNewGame, std::function<void()> onUndo) {
  Make<NoWinningMovesPopup>(yesNoPopup);
  Show(std::move(onNewGame), std::move(onUndo));
}

void PopupHandler::ShowNoMoreMovementsToUndoPopup() {
  Make<NoMoreMovementsToUndoPopup>(okPopup);
  Show();
}

void PopupHandler::ShowStartSavedGamePopup(std::function<void()> popupConfirmAction,
                                           std::function<void()> popupDenyAction) {
  Make<SavedGamePopup>(yesNoPopup);
  Show(std::move(popupConfirmAction), std::move(popupDenyAction));
}

void PopupHandler::ShowResetStatsPopup(std::function<void()> onPopupConfirmAction) {
  Make<ResetStatsPopup>(yesNoPopup);
  Show(std::move(onPopupConfirmAction));
}

// Even a request to hide makes a loading popup, which becomes current in place of whatever was
// there; hiding works through it because visibility belongs to the layout.
void PopupHandler::SetLoadingVisibility(bool visible) {
  // Cancelled first, so that an earlier timer cannot cut a new notice short: a second show halfway
  // through the wait starts a full wait again.
  CancelInvoke(HIDE_LOADING);
  Make<LoadingPopup>(loadingPopup);
  if (!visible) {
    currentPopup->HidePopup();
    return;
  }
  currentPopup->ShowPopup();
  // Held weakly, so the timer can recognise this notice without keeping it alive.
  loading_ = currentPopup;
  InvokeLater(HIDE_LOADING, LOADING_SECONDS, [this] { HideLoading(); });
}

// Does nothing once another popup has become current, so a late timer cannot close it. The null
// test is for the case where both pointers are empty and would compare equal.
void PopupHandler::HideLoading() {
  if (const std::shared_ptr<BasePopup> loading = loading_.lock();
      loading == currentPopup && loading != nullptr) {
    loading->HidePopup();
  }
}

// Closing goes through the popup's virtual OnClosePopup rather than its deny, and the local
// pointer keeps the popup alive until that returns.
void PopupHandler::HidePopup() {
  if (const std::shared_ptr<BasePopup> popup = currentPopup) popup->OnClosePopup();
}

void PopupHandler::OnPopupBackgroundClick() {
  if (const std::shared_ptr<BasePopup> popup = currentPopup) popup->OnPopupBackgroundClick();
}

bool PopupHandler::IsPopupVisible() const { return currentPopup != nullptr && currentPopup->IsVisible(); }

// Confirms directly, without PopupEvents and so without its click sound. The loading notice is
// left out because it has nothing to confirm; an expired loading_ gives null, which cannot match a
// popup already known to exist.
void PopupHandler::PressDefaultButton() {
  const std::shared_ptr<BasePopup> popup = currentPopup;
  if (popup == nullptr || !popup->IsVisible() || popup == loading_.lock()) return;
  popup->OnPopupConfirm();
}

// The accept key counts only while the current popup shows and UI input is available.
void PopupHandler::OnFrame() {
  if (!IsPopupVisible() || !engine::Input::Current().AcceptPressed()) return;
  if (InputChecker::Shared().IsUIInputAvailable()) PressDefaultButton();
}

}  // namespace game
