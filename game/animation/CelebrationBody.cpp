/*
 * Switches on a card's physics and overwrites what its body may have kept, leaving it at rest for
 * the caller to push.
 */
#include "game/animation/CelebrationBody.h"

#include "engine/physics/Rigidbody.h"
#include "game/table/Card.h"

namespace game {

engine::Rigidbody& CelebrationBody::Enable(Card& card, bool useGravity, engine::CollisionDetection detection,
                                           float mass, float drag) {
  card.EnablePhysics(useGravity, false, detection);
  // Dereferenced without a check, so EnablePhysics has to come first: a card may have no body
  // before it.
  engine::Rigidbody& body = *card.GetRigidbody();
  body.SetMass(mass);
  body.SetDrag(drag);
  body.SetFrozenRotation(glm::bvec3(false));
  body.SetVelocity(glm::vec3(0.0f));
  body.SetAngularVelocity(glm::vec3(0.0f));
  return body;
}

}  // namespace game
