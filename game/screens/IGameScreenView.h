#pragma once

#include <string>

#include <glm/vec3.hpp>

namespace game {

// The game screen's head-up display and tool panel as the match controller drives them.
class IGameScreenView {
 public:
  virtual ~IGameScreenView() = default;

  virtual void SetMovementsHUDEnabled(bool enabled) = 0;
  virtual void SetTipVisibility(bool visible) = 0;
  virtual void SetMagicWandVisibility(bool visible) = 0;
  virtual void SetUndoVisibility(bool visible) = 0;
  virtual void SetBottomPanelEnabled(bool enabled) = 0;
  virtual void SetAutoCompleteButtonEnabled(bool enabled) = 0;
  virtual void SetMagicWandEnabled(bool enabled) = 0;
  virtual void SetMagicWandRemainingQuantity(const std::string& text) = 0;

  // The clock's value in seconds; the view writes it as a time text.
  virtual void UpdateTimerText(float currentTime) = 0;
  virtual void UpdateMovementsText(int movements) = 0;
  virtual void UpdateScoreText(int score) = 0;
  virtual void ResetHUD() = 0;

  // World positions of the tool icons, where the cost of each aid flies from.
  virtual glm::vec3 TipIconPosition() const = 0;
  virtual glm::vec3 MagicWandIconPosition() const = 0;
  virtual glm::vec3 UndoIconPosition() const = 0;
};

}  // namespace game
