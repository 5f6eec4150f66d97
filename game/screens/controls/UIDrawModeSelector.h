#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "game/settings/DrawMode.h"

namespace engine::ui {
class Image;
}

namespace game {

// The draw-one / draw-three choice: one of the two highlights is shown, and the listener hears every
// choice made, also one made again.
class UIDrawModeSelector : public engine::Component {
 public:
  // Set in the scene.
  engine::ui::Image* drawOneSelector = nullptr;
  engine::ui::Image* drawThreeSelector = nullptr;

  // Any mode but draw one shows the draw-three highlight.
  void SelectDrawMode(DrawMode drawMode);
  // As the buttons pass it: 1 or 3.
  void SelectDrawMode(int drawMode) { SelectDrawMode(static_cast<DrawMode>(drawMode)); }
  void SetUpdateListener(std::function<void(DrawMode)> action) { updateListener = std::move(action); }

 private:
  std::function<void(DrawMode)> updateListener;
};

}  // namespace game
