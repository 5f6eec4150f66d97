/*
 * Turns a card's path into a list of world-space quads and submits them together. Follow lays the
 * first copy, OnFrame adds one whenever the card has moved far enough, and Submit draws the whole
 * list with the card's current material and texture. The card is a plain pointer, so OnFrame and
 * Submit check its life token before they touch it.
 */
#include "game/animation/CardTrail.h"

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/table/Card.h"

namespace game {

void CardTrail::Follow(Card& card) {
  card_ = &card;
  cardLife_ = card.Object().LifeToken();
  stamps_.clear();
  Stamp();
}

void CardTrail::SetSorting(std::string layer, int order) {
  layer_ = std::move(layer);
  order_ = order;
}

// The whole trail sorts by one point, the place of the newest copy.
glm::vec3 CardTrail::SortingPosition() const { return lastStamp_; }

bool CardTrail::CardIsLive() const { return card_ != nullptr && !cardLife_.expired(); }

void CardTrail::OnFrame() {
  if (!CardIsLive() || stamps_.size() >= MAX_STAMPS) return;
  // A card put back by a clear has no body any more: what it does next is no part of the trail.
  const engine::Rigidbody* body = card_->GetRigidbody();
  if (body == nullptr || !body->IsSimulated()) return;
  // Distance is measured from the last copy, not the last frame, so small steps add up: moving
  // straight on by 0.1 a frame, the card leaves a copy on the third frame, at 0.3. A fast frame
  // still adds a single copy.
  if (glm::distance(card_->GetTransform().Position(), lastStamp_) >= STAMP_SPACING) Stamp();
}

void CardTrail::Stamp() {
  const engine::SpriteRenderer& face = card_->Face();
  const glm::vec2 half = face.Size() * 0.5f;
  // The corners are fixed in world space here, so earlier copies stay put when the card moves on.
  const glm::mat4 toWorld = face.GetTransform().LocalToWorld();
  auto corner = [&toWorld](float x, float y) { return glm::vec3(toWorld * glm::vec4(x, y, 0.0f, 1.0f)); };
  // Without a sprite the copy takes the full texture range; Submit draws nothing until the face
  // has a sprite.
  const glm::vec4 uv = face.GetSprite() != nullptr ? face.GetSprite()->UvRect() : glm::vec4(0, 0, 1, 1);
  stamps_.push_back(
      {{corner(-half.x, -half.y), corner(half.x, -half.y), corner(half.x, half.y), corner(-half.x, half.y)},
       uv,
       face.GetColor()});
  lastStamp_ = card_->GetTransform().Position();
}

void CardTrail::Submit(const engine::Camera&, engine::SpriteSubmission& submission) const {
  if (!CardIsLive() || stamps_.empty() || card_->Face().GetSprite() == nullptr) return;
  const engine::SpriteRenderer& face = card_->Face();
  const engine::SpriteLook look{&face.GetMaterial(), face.GetSprite()->GetTexture().get(), Object().Name(),
                                face.GetSprite()->Name(), false};
  submission.Add(look, stamps_);
}

}  // namespace game
