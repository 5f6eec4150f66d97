#pragma once

#include "engine/core/Component.h"

namespace game {

// Turns the sky behind the table slowly about the vertical. The angle follows the clock rather than adding
// up frame by frame, so the sky stands where it should however uneven the frames were.
class SkyboxAnimation : public engine::Component {
 public:
  // Degrees per second.
  float rotationSpeed = 0.5f;

 protected:
  // A sky switched on takes its angle at once, not a frame later: it would show unturned for that frame.
  void OnEnabled() override { TurnSky(); }
  void OnFrame() override { TurnSky(); }

 private:
  void TurnSky();
};

}  // namespace game
