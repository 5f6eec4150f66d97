#pragma once

#include "engine/core/Component.h"

namespace game {

// Fixes the frame rate and sizes the tween pools before play, so that the 52-card shuffle and deal and
// the end-of-match celebrations never have to grow them mid-animation.
class PluginInitializer : public engine::Component {
 public:
  static constexpr int TARGET_FRAME_RATE = 60;
  static constexpr int SINGLE_TWEENS_CAPACITY = 500;
  static constexpr int GROUPED_TWEENS_CAPACITY = 50;

 protected:
  void OnFirstFrame() override;
};

}  // namespace game
