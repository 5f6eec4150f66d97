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
  void OnFrame() override;
};

}  // namespace game
