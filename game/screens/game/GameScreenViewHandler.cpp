/*
 * Puts the match's score, moves, clock and tool states on the game screen. The small helpers skip
 * scene fields left null, so a scene may lack parts of the display. Two values are remembered
 * between calls: whether the moves are shown, which gates UpdateMovementsText, and the last whole
 * second written, which spares UpdateTimerText needless work. ResetHUD brings the display back to
 * its state at the start of a match.
 */
#include "game/screens/game/GameScreenViewHandler.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/animation/GameHUDAnimations.h"
#include "game/localization/GameStringsLoader.h"
#include "game/scoring/TimeUtils.h"

namespace game {

namespace {

void Show(engine::SceneObject* object, bool visible) {
  if (object != nullptr) object->SetActive(visible);
}

// Hides a component by switching off its whole object. A SceneObject pointer goes to the plain
// function above, which overload resolution prefers to a template that matches equally well.
template <class Part>
void Show(Part* part, bool visible) {
  if (part != nullptr) part->Object().SetActive(visible);
}

// A disabled tool still reacts to a press: only its icon fades.
void Dim(engine::ui::Image* icon, bool enabled) {
  if (icon != nullptr) icon->SetAlpha(enabled ? 1.0f : 0.5f);
}

// An icon left null gives the origin, so a caller cannot tell it from an icon that stands there.
glm::vec3 PositionOf(const engine::ui::Image* icon) {
  return icon != nullptr ? icon->GetTransform().Position() : glm::vec3(0.0f);
}

}  // namespace

void GameScreenViewHandler::SetMovementsHUDEnabled(bool enabled) {
  // Kept for UpdateMovementsText, which writes nothing while the moves are hidden. Showing them
  // again does not refresh the number; that waits for the next update.
  movementsHUDEnabled = enabled;
  Show(movementsText, enabled);
  Show(movementsLabelText, enabled);
}

// Visibility takes the whole button away, while the Enabled calls below just fade its icon, so one
// does not undo the other.
void GameScreenViewHandler::SetTipVisibility(bool visible) { Show(tipButton, visible); }
void GameScreenViewHandler::SetMagicWandVisibility(bool visible) { Show(magicWandButton, visible); }
void GameScreenViewHandler::SetUndoVisibility(bool visible) { Show(undoButton, visible); }

void GameScreenViewHandler::SetTipEnabled(bool enabled) { Dim(tipImage, enabled); }
void GameScreenViewHandler::SetMagicWandEnabled(bool enabled) { Dim(magicWandImage, enabled); }
void GameScreenViewHandler::SetUndoEnabled(bool enabled) { Dim(undoImage, enabled); }

void GameScreenViewHandler::SetAutoCompleteButtonEnabled(bool enabled) {
  // The tools and the auto-complete button change places: one call shows one container and hides
  // the other.
  Show(toolsContainer, !enabled);
  Show(autoCompleteContainer, enabled);
}

void GameScreenViewHandler::SetBottomPanelEnabled(bool enabled) {
  // The animation takes both parts by reference, so with either one missing the panel stays as it
  // is.
  if (bottomPanel == nullptr || standardBannerBackground == nullptr) return;
  GameHUDAnimations animations;
  if (enabled) {
    animations.ShowBottomPanel(*bottomPanel, *standardBannerBackground);
  } else {
    animations.HideBottomPanel(*bottomPanel, *standardBannerBackground);
  }
}

void GameScreenViewHandler::SetMagicWandRemainingQuantity(const std::string& text) {
  if (magicWandRemainingQuantity != nullptr) magicWandRemainingQuantity->SetText(text);
}

void GameScreenViewHandler::UpdateTimerText(float elapsedTimeInSeconds) {
  if (timerText == nullptr) return;
  // Rounded down to compare whole seconds: after 12.0 has been written, 12.4 and 12.9 also give 12
  // and return early, and 13.0 writes the next text.
  const int seconds = static_cast<int>(std::floor(elapsedTimeInSeconds));
  if (seconds == shownSeconds) return;
  shownSeconds = seconds;
  timerText->SetText(TimeUtils::TimeInSecondsToString(elapsedTimeInSeconds));
}

void GameScreenViewHandler::UpdateMovementsText(int movements) {
  if (!movementsHUDEnabled) return;
  if (movementsText != nullptr) movementsText->SetText(std::to_string(movements));
  if (movementsLabelText != nullptr) {
    const GameStrings& strings = GameStringsLoader::GetGameStrings();
    // 0 and 1 take the singular word, 2 and above the plural.
    movementsLabelText->SetText(movements >= 2 ? strings.Movements : strings.Movement);
  }
}

void GameScreenViewHandler::UpdateScoreText(int score) {
  if (scoreText != nullptr) scoreText->SetText(std::to_string(score));
}

void GameScreenViewHandler::ResetHUD() {
  // Brings the tools back in case the last match ended with the auto-complete button in their
  // place.
  SetAutoCompleteButtonEnabled(false);
  UpdateMovementsText(0);
  // Written even when the clock already shows 0: a new match always shows its clock afresh.
  shownSeconds = -1;
  UpdateTimerText(0.0f);
  UpdateScoreText(0);
}

glm::vec3 GameScreenViewHandler::TipIconPosition() const { return PositionOf(tipImage); }
glm::vec3 GameScreenViewHandler::MagicWandIconPosition() const { return PositionOf(magicWandImage); }
glm::vec3 GameScreenViewHandler::UndoIconPosition() const { return PositionOf(undoImage); }

void GameScreenViewHandler::LoadStaticTexts() {
  // The moves label is not filled here, because its word depends on the count; UpdateMovementsText
  // writes it.
  const GameStrings& strings = GameStringsLoader::GetGameStrings();
  if (scoreLabelText != nullptr) scoreLabelText->SetText(strings.AbreviatedScore);
  if (timerLabelText != nullptr) timerLabelText->SetText(strings.Time);
  if (autoCompleteButtonText != nullptr) autoCompleteButtonText->SetText(strings.AutoCompletePopupTitle);
}

}  // namespace game
