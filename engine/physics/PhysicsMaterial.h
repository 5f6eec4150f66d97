#pragma once

namespace engine {

// How a collider's surface meets others. Where two surfaces touch, the two values are multiplied.
struct PhysicsMaterial {
  float bounciness = 0.0f;  // 0 keeps nothing of the speed of impact, 1 keeps all of it
  float friction = 0.6f;
};

}  // namespace engine
