/*
 * Finishes the windmill once its cards are in place: the propeller gets an endless rotation tween,
 * and each card left over becomes a physics body that is pushed once by a random wind. The two
 * steps share no state, so a template without a propeller still has its spare cards blown away.
 */
#include "game/animation/MillOfCardsAnimation.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TweenEngine.h"
#include "game/animation/CelebrationBody.h"
#include "game/table/Card.h"

namespace game {

void MillOfCardsAnimation::OnConstructionComplete(const std::vector<Card*>& cardsLeft) {
  TurnPropeller();
  BlowAway(cardsLeft);
}

void MillOfCardsAnimation::TurnPropeller() {
  if (animatedMillOfCardsPropeller == nullptr) return;
  const glm::vec3 angles = animatedMillOfCardsPropeller->EulerAngles();
  // Half a turn, then back to the start: a propeller of two-fold symmetry looks as if it never stops.
  engine::Tweens()
      .Rotate(*animatedMillOfCardsPropeller, {angles.x, angles.y, PROPELLER_END_ANGLE},
              PROPELLER_HALF_TURN_SECONDS, engine::RotationMode::NUMERIC)
      .SetEasing(engine::Ease::LINEAR)
      .SetLooping(engine::ENDLESS_LOOPS, engine::LoopType::RESTART);
}

void MillOfCardsAnimation::BlowAway(const std::vector<Card*>& cardsLeft) const {
  for (Card* card : cardsLeft) {
    engine::Rigidbody& body = CelebrationBody::Enable(*card, false, engine::CollisionDetection::DISCRETE);
    const float u = engine::Random::Range(MIN_SIDEWAYS_WIND, MAX_SIDEWAYS_WIND);
    const float v = engine::Random::Range(MIN_DOWNWARD_WIND, MAX_DOWNWARD_WIND);
    const float z = card->GetTransform().Position().z;
    // Both downward limits are negative, so the wind cannot lift a card. With windForce at 100,
    // draws of 0.5 and -2 for a card at depth -0.1 give (50, -200, -10).
    body.AddForce(glm::vec3(u, v, z) * windForce, engine::ForceMode::FORCE);
  }
}

}  // namespace game
