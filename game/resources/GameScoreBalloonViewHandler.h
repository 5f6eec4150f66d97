#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/RenderDevice.h"

namespace engine {
class Sprite;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

// The look of a score balloon: the points it carries and the balloon that says whether they were won or
// lost. Every field is set by the balloon's template.
class GameScoreBalloonViewHandler : public engine::Component {
 public:
  engine::ui::Image* gameScoreBalloon = nullptr;
  engine::ui::Text* gameScoreBalloonText = nullptr;
  std::shared_ptr<engine::Sprite> subtractGameScoreBalloon;
  std::shared_ptr<engine::Sprite> addGameScoreBalloon;
  engine::Color subtractGameScoreBalloonTextColor;
  engine::Color addGameScoreBalloonTextColor;

  // "+10" for a gain, "-2" for a loss, "0" for no change.
  void SetScore(int score);
  // A loss takes the subtract look; a gain and no change alike take the add look.
  void SetBallloonColor(int score);
};

}  // namespace game
