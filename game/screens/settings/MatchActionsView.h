#pragma once

#include "game/screens/ViewHandler.h"

namespace engine::ui {
class RectTransform;
class Text;
}  // namespace engine::ui

namespace game {

// The labels of the three match actions (quit, restart, new game) that the settings screen offers over a
// match. The labels are set in the scene; any may be left null.
class MatchActionsView : public ViewHandler {
 public:
  engine::ui::Text* exitLabel = nullptr;
  engine::ui::Text* restartLabel = nullptr;
  engine::ui::Text* newGameLabel = nullptr;

  void SetVisibility(bool visibility);
  engine::ui::RectTransform* BottomPanel() const { return bottomPanel; }

  void LoadStaticTexts() override;

 protected:
  void OnCreated() override;

 private:
  engine::ui::RectTransform* bottomPanel = nullptr;
};

}  // namespace game
