#pragma once

#include <string>

#include "game/screens/IGameScreenView.h"
#include "game/screens/ViewHandler.h"

namespace engine {
class SceneObject;
namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

// The game screen's head-up display: score, moves and clock along the top, and the bottom panel with the
// tools, which the auto-complete button replaces once the player has declined the offer. The match
// controller drives it; every field is set in the scene.
class GameScreenViewHandler : public ViewHandler, public IGameScreenView {
 public:
  engine::ui::Text* movementsText = nullptr;
  engine::ui::Text* movementsLabelText = nullptr;
  engine::ui::Text* timerText = nullptr;
  // The caption above the clock; it may be left null.
  engine::ui::Text* timerLabelText = nullptr;
  engine::ui::Text* scoreLabelText = nullptr;
  engine::ui::Text* scoreText = nullptr;
  engine::SceneObject* toolsContainer = nullptr;
  engine::SceneObject* autoCompleteContainer = nullptr;
  engine::ui::Image* toolsBackgroundImage = nullptr;
  engine::ui::Image* tipImage = nullptr;
  engine::ui::Image* magicWandImage = nullptr;
  engine::ui::Text* magicWandRemainingQuantity = nullptr;
  engine::ui::Image* undoImage = nullptr;
  engine::ui::Button* tipButton = nullptr;
  engine::ui::Button* magicWandButton = nullptr;
  engine::ui::Button* undoButton = nullptr;
  engine::ui::Image* menuBackgroundImage = nullptr;
  engine::ui::Image* menuImage = nullptr;
  engine::ui::RectTransform* bottomPanel = nullptr;
  engine::ui::RectTransform* standardBannerBackground = nullptr;
  // The label of the auto-complete button; it may be left null.
  engine::ui::Text* autoCompleteButtonText = nullptr;

  void SetMovementsHUDEnabled(bool enabled) override;
  bool MovementsHUDEnabled() const { return movementsHUDEnabled; }
  void SetTipVisibility(bool visible) override;
  void SetMagicWandVisibility(bool visible) override;
  void SetUndoVisibility(bool visible) override;
  void SetTipEnabled(bool enabled);
  void SetMagicWandEnabled(bool enabled) override;
  void SetUndoEnabled(bool enabled);
  engine::ui::Image* TipIcon() const { return tipImage; }
  engine::ui::Image* MagicWandIcon() const { return magicWandImage; }
  engine::ui::Image* UndoIcon() const { return undoImage; }
  void SetAutoCompleteButtonEnabled(bool enabled) override;
  void SetBottomPanelEnabled(bool enabled) override;
  void SetMagicWandRemainingQuantity(const std::string& text) override;

  void UpdateTimerText(float elapsedTimeInSeconds) override;
  void UpdateMovementsText(int movements) override;
  void UpdateScoreText(int score) override;
  void ResetHUD() override;

  glm::vec3 TipIconPosition() const override;
  glm::vec3 MagicWandIconPosition() const override;
  glm::vec3 UndoIconPosition() const override;

  void LoadStaticTexts() override;

 private:
  bool movementsHUDEnabled = true;
  // The clock writes its text every frame; only a new whole second is worth a new text.
  int shownSeconds = -1;
};

}  // namespace game
