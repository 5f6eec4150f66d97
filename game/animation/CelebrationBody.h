#pragma once

#include "engine/physics/CollisionDetection.h"

namespace engine {
class Rigidbody;
}

namespace game {

class Card;

// The body a celebration flies a card with, not kinematic, as good as new: a card keeps its switched-off
// body from one match to the next, and without this the last celebration's mass, drag, spin, frozen axes
// and speed would carry over into the next one.
struct CelebrationBody {
  // The mass every celebration's numbers are written for, but the explosion's.
  static constexpr float CARD_MASS = 1.0f;

  static engine::Rigidbody& Enable(Card& card, bool useGravity, engine::CollisionDetection detection,
                                   float mass = CARD_MASS, float drag = 0.0f);
};

}  // namespace game
