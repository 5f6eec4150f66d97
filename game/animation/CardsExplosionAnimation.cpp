/*
 * Gives each card a fresh body, one explosion force and a random spin, and leaves the rest to the
 * physics. The blast is placed around the average position of the cards, with a new offset drawn
 * for each card.
 */
#include "game/animation/CardsExplosionAnimation.h"

#include <glm/geometric.hpp>

#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "game/animation/CelebrationBody.h"
#include "game/table/Card.h"

namespace game {

namespace {
// Uniform over directions, from the shared generator; a draw too near the centre is drawn again.
glm::vec3 RandomAxis() {
  for (;;) {
    const glm::vec3 v(engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f),
                      engine::Random::Range(-1.0f, 1.0f));
    const float length = glm::length(v);
    // Draws outside the unit ball are dropped as well, since the corners of the cube would favour
    // diagonal axes: (1, 1, 0) has length 1.41 and is drawn again.
    if (length > 0.1f && length <= 1.0f) return v / length;
  }
}
}  // namespace

void CardsExplosionAnimation::StartAnimation(const std::vector<Card*>& cards) const {
  // Also keeps the average below from dividing by zero.
  if (cards.empty()) return;
  glm::vec3 midst(0.0f);
  for (const Card* card : cards) midst += card->GetTransform().Position();
  midst /= static_cast<float>(cards.size());
  for (Card* card : cards) {
    // Enable zeroes both speeds, so it has to come before the force and the spin.
    engine::Rigidbody& body =
        CelebrationBody::Enable(*card, false, engine::CollisionDetection::DISCRETE, CARD_MASS, AIR_DRAG);
    const float a = engine::Random::Range(-BLAST_SPREAD, BLAST_SPREAD);
    const float b = engine::Random::Range(-BLAST_SPREAD, BLAST_SPREAD);
    body.AddExplosionForce(EXPLOSION_FORCE, {midst.x + a, midst.y + b, BLAST_Z}, EXPLOSION_RADIUS, 0.0f,
                           engine::ForceMode::FORCE);
    body.SetAngularVelocity(RandomAxis() * engine::Random::Range(MIN_SPIN, MAX_SPIN));
  }
}

}  // namespace game
