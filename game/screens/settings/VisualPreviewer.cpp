/*
 * Swaps sprites and tints on the preview's images. Each image is checked on its own, so a missing
 * one does not keep the others from changing.
 */
#include "game/screens/settings/VisualPreviewer.h"

#include <utility>

#include "engine/ui/Image.h"
#include "game/settings/BackgroundStyle.h"

namespace game {

void VisualPreviewer::SetTableBackground(const BackgroundStyle& style) {
  if (tableBackground != nullptr) {
    tableBackground->SetSprite(style.Preview);
    tableBackground->SetColor(style.SkyboxColor);
  }
  if (tableBackgroundPattern == nullptr) return;
  if (style.BackgroundPattern != nullptr) {
    tableBackgroundPattern->SetSprite(style.BackgroundPattern);
    // Needed after a style without a pattern: the branch below hides the image by making it
    // transparent and leaves its old sprite set, so without white here the next pattern would stay
    // invisible.
    tableBackgroundPattern->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
  } else {
    tableBackgroundPattern->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
  }
}

void VisualPreviewer::SetCardFace(std::shared_ptr<engine::Sprite> sprite) {
  if (cardFacePreview != nullptr) cardFacePreview->SetSprite(std::move(sprite));
}

void VisualPreviewer::SetCardBack(const std::shared_ptr<engine::Sprite>& sprite) {
  if (leftCardBackPreview != nullptr) leftCardBackPreview->SetSprite(sprite);
  if (rightCardBackPreview != nullptr) rightCardBackPreview->SetSprite(sprite);
}

}  // namespace game
