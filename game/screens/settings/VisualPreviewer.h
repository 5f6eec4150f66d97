#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Sprite;
namespace ui {
class Image;
}
}  // namespace engine

namespace game {

struct BackgroundStyle;

// The settings screen's small table: the chosen background under a face between two backs, so that a
// choice shows before the settings close. Every image is set in the scene; any may be left null.
class VisualPreviewer : public engine::Component {
 public:
  engine::ui::Image* tableBackground = nullptr;
  engine::ui::Image* tableBackgroundPattern = nullptr;
  engine::ui::Image* leftCardBackPreview = nullptr;
  engine::ui::Image* rightCardBackPreview = nullptr;
  engine::ui::Image* cardFacePreview = nullptr;

  // The preview tinted by the style's sky colour, and its pattern over it; a style without a pattern
  // leaves the tinted preview bare.
  void SetTableBackground(const BackgroundStyle& style);
  void SetCardFace(std::shared_ptr<engine::Sprite> sprite);
  // Both backs.
  void SetCardBack(const std::shared_ptr<engine::Sprite>& sprite);
};

}  // namespace game
