/*
 * Runs the main screen: it shows the stored settings and the look for the hour, saves changed
 * settings, and leads into a match or another screen. A match starts in two steps, as the
 * navigator first brings in the game screen and its end listener then calls OnStartSingleplayer
 * there. When a stored match exists, a popup first asks whether to resume it. The view handler
 * found in OnCreated is used by the later calls without a test, so creation must have succeeded
 * before them.
 */
#include "game/screens/main/MainScreenEvents.h"

#include <stdexcept>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/platform/LocalClock.h"
#include "game/input/InputChecker.h"
#include "game/resources/SFXRepository.h"
#include "game/screens/ScreenNavigator.h"
#include "game/screens/game/GameScreenEvents.h"
#include "game/screens/main/MainScreenViewHandler.h"
#include "game/screens/popups/BasePopup.h"
#include "game/screens/popups/PopupHandler.h"
#include "game/settings/Preferences.h"
#include "game/table/GameHandler.h"

namespace game {

namespace {
// The morning look runs from 4:00 to 17:59 on the player's clock, the night look the rest of the day.
constexpr int MORNING_FROM_HOUR = 4;
constexpr int NIGHT_FROM_HOUR = 18;
}  // namespace

void MainScreenEvents::OnCreated() {
  // A missing handler stops the screen here, by name, rather than at a null pointer in a later
  // call.
  mainScreenViewHandler = Get<MainScreenViewHandler>();
  if (mainScreenViewHandler == nullptr)
    throw std::logic_error("The main screen \"" + Object().Name() + "\" has no view handler");
}

void MainScreenEvents::OnFirstFrame() {
  // The screen is shown from the start, before the scene has filled its view: its first showing is
  // brought up to date here.
  ShowForTheHour();
  mainScreenViewHandler->setDefaultValues(Preferences::GetSavedDrawMode(), Preferences::IsVegasModeEnabled());
  mainScreenViewHandler->SelectWinnableDealsOnly(Preferences::IsWinnableDealsOnly());
  // Hooked after the stored values are shown, so that showing them stores nothing.
  mainScreenViewHandler->SetDrawModeSelectorListener([](DrawMode mode) { Preferences::SaveDrawMode(mode); });
  mainScreenViewHandler->SetVegasModeToggleListener([](bool enable) { Preferences::SaveVegasMode(enable); });
  mainScreenViewHandler->SetWinnableDealsToggleListener(
      [](bool enable) { Preferences::SaveWinnableDealsOnly(enable); });
}

void MainScreenEvents::OnEnabled() {
  // A resumed match may have changed the stored draw mode since the screen was last shown.
  mainScreenViewHandler->SelectDrawMode(Preferences::GetSavedDrawMode());
  // The look is chosen anew at each showing, since the hour may have changed meanwhile. While the
  // screen stays up, nothing here changes it.
  ShowForTheHour();
}

void MainScreenEvents::ShowForTheHour() {
  const int hour = engine::LocalClock::Hour();
  // Morning is one unbroken range, so the night, which crosses midnight, falls to the other
  // branch: 4 and 17 are morning, while 18, 23 and 3 are night.
  if (hour >= MORNING_FROM_HOUR && hour < NIGHT_FROM_HOUR) {
    mainScreenViewHandler->ApplyMorningTheme();
  } else {
    mainScreenViewHandler->ApplyNightTheme();
  }
}

void MainScreenEvents::OnSingleplayerButtonClick() {
  SFXRepository::PlayGenericButtonClick();
  // Asked afresh at each press, so the choice rests on what is stored now.
  const std::optional<SavedGame> savedGame = gameScreenEvents->gameHandler->GetStoredMatch();
  if (!savedGame) {
    GoToGameScreen([this] { StartSingleplayer(true, std::nullopt); });
    return;
  }
  // The first action resumes the stored match and the second deals a new one. Each lambda holds
  // its own copy of the match, because the local variable is gone by the time the player answers.
  // The second passes the copy along too, but OnStartSingleplayer does not read it when a new
  // match is asked for.
  popupHandler->ShowStartSavedGamePopup(
      [this, savedGame] { GoToGameScreen([this, savedGame] { StartSingleplayer(false, savedGame); }); },
      [this, savedGame] { GoToGameScreen([this, savedGame] { StartSingleplayer(true, savedGame); }); });
}

void MainScreenEvents::StartSingleplayer(bool newGame, const std::optional<SavedGame>& savedGame) {
  gameScreenEvents->OnStartSingleplayer(newGame, savedGame);
}

void MainScreenEvents::GoToGameScreen(std::function<void()> onTransitionEnd) {
  // The listener is set before the transition starts. It begins the match, so the cards are not
  // dealt before the game screen has come in.
  screenNavigator->SetAnimationEndListener(std::move(onTransitionEnd));
  screenNavigator->StartScreenTransition(ScreenID::MAIN, ScreenID::GAME);
}

void MainScreenEvents::OnConfigButtonClick() {
  screenNavigator->StartLayeredScreenTransition(ScreenID::NONE, ScreenID::CONFIG);
}

void MainScreenEvents::OnStatsButtonClick() {
  screenNavigator->StartLayeredScreenTransition(ScreenID::NONE, ScreenID::STATS);
}

void MainScreenEvents::OnDrawOneModeSelected(int drawModeAsInt) {
  if (!InputChecker::Shared().IsUIInputAvailable()) return;
  // A number other than draw three's falls back to draw one, so a wrong argument from the scene
  // does not store an unknown mode.
  const DrawMode mode = drawModeAsInt == static_cast<int>(DrawMode::THREE) ? DrawMode::THREE : DrawMode::ONE;
  SFXRepository::PlayGenericButtonClick();
  Preferences::SaveDrawMode(mode);
  mainScreenViewHandler->SelectDrawMode(mode);
}

void MainScreenEvents::OnInputBack() {
  // With a popup up, back goes to that popup; the offer to quit comes up when none is visible.
  if (popupHandler->IsPopupVisible()) {
    if (BasePopup* popup = popupHandler->GetCurrentPopup()) popup->OnClosePopup();
    return;
  }
  popupHandler->ShowQuitApplicationPopup();
}

void MainScreenEvents::OnInputAccept() {
  // The accept key stands for the play button, and is ignored under a popup so that it cannot
  // start a match behind an open question.
  if (popupHandler->IsPopupVisible()) return;
  OnSingleplayerButtonClick();
}

}  // namespace game
