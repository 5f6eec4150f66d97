/*
 * Shows the highlight of the chosen draw mode, hides the other, then passes the mode to the
 * listener if one is set.
 */
#include "game/screens/controls/UIDrawModeSelector.h"

#include "engine/ui/Image.h"

namespace game {

void UIDrawModeSelector::SelectDrawMode(DrawMode drawMode) {
  const bool drawOne = drawMode == DrawMode::ONE;
  drawOneSelector->SetEnabled(drawOne);
  drawThreeSelector->SetEnabled(!drawOne);
  if (updateListener) updateListener(drawMode);
}

}  // namespace game
