#include "game/animation/CardsExplosionAnimation.h"

#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "game/table/Card.h"

namespace game {

void CardsExplosionAnimation::StartAnimation(const std::vector<Card*>& cards) const {
  for (Card* card : cards) {
    card->EnablePhysics(false, false, engine::CollisionDetection::DISCRETE);
    const glm::vec3 position = card->GetTransform().Position();
    const float a = engine::Random::Range(MIN_BLAST_OFFSET, MAX_BLAST_OFFSET);
    const float b = engine::Random::Range(MIN_BLAST_OFFSET, MAX_BLAST_OFFSET);
    card->GetRigidbody()->AddExplosionForce(EXPLOSION_FORCE, {position.x + a, position.y + b, BLAST_Z},
                                            EXPLOSION_RADIUS, 0.0f, engine::ForceMode::FORCE);
  }
}

}  // namespace game
