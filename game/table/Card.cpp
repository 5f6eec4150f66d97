/*
 * Keeps one playing card's sprites, shadow, collider and physics body in step with its place on
 * the table. OnCreated finds these parts first, because the other methods use the face and back
 * pointers unchecked. The visible side is read from the transform's rotation, the stacking from
 * the renderers' sorting order, and the raised shadow follows the sorting layer. OnCardAttach and
 * OnCardDettach switch the card between lying on a spot and being held or in flight. Clear removes
 * what a match left on the card but does not move it; Deck::Clear does that next.
 */
#include "game/table/Card.h"

#include <stdexcept>

#include "engine/core/Euler.h"
#include "engine/core/SceneObject.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteShadow.h"
#include "engine/tween/TweenEngine.h"
#include "game/resources/PoolingObject.h"
#include "game/rules/PlayerMovementType.h"
#include "game/table/CardHighlighter.h"
#include "game/table/LayerName.h"
#include "game/table/OrderDepth.h"
#include "game/table/TableSpot.h"

namespace game {

namespace {
constexpr float FACE_UP_ANGLE = 180.0f;
constexpr float FACE_DOWN_ANGLE = 0.0f;
// Makes a copy's object name differ from its card label, as in "[FAKE] ACE SPADES"; the copy's
// ToString still gives the plain label.
constexpr const char* COPY_PREFIX = "[FAKE] ";

engine::ShakeSettings CardShake() {
  engine::ShakeSettings shake;
  shake.duration = 0.2f;
  shake.strength = 0.4f;
  shake.vibrato = 20.0f;
  shake.randomness = 90.0f;
  shake.snapping = false;
  shake.fadeOut = true;
  return shake;
}
}  // namespace

std::string Card::FormatCardLabel(CardValue cardValue, CardSuit cardSuit) {
  return std::string(CardValueName(cardValue)) + " " + std::string(CardSuitName(cardSuit));
}

void Card::OnCreated() {
  const std::vector<engine::SpriteRenderer*> renderers =
      Object().CollectInChildren<engine::SpriteRenderer>(true);
  collider_ = Get<engine::BoxCollider>();
  shadow_ = Get<engine::SpriteShadow>();
  // The shadow is left out of this check because a card may lack one. A missing renderer or
  // collider stops the card here instead of failing later at a null pointer.
  if (renderers.size() < 2 || collider_ == nullptr) {
    throw std::logic_error("The card template \"" + Object().Name() +
                           "\" needs a face and a back sprite renderer and a box collider");
  }
  face_ = renderers[0];
  back_ = renderers[1];
  // The renderers keep no handle on their shared material, so the card keeps copies of what it found.
  originalFaceMaterial_ = std::make_shared<const engine::Material>(face_->GetMaterial());
  originalBackMaterial_ = std::make_shared<const engine::Material>(back_->GetMaterial());
}

// The deck assigns Suit only after Instantiate has returned, too late for OnCreated, so the colour
// is worked out here. HEARTS is 2, whose lowest bit is 0, which gives RED; until this runs
// SuitColor stays BLACK.
void Card::OnFirstFrame() { SuitColor = SuitColorOf(Suit); }

const engine::Material& Card::FaceMaterial() const { return face_->GetMaterial(); }

void Card::SetFaceMaterial(std::shared_ptr<const engine::Material> material) {
  face_->SetMaterial(std::move(material));
}

const engine::Material& Card::BackMaterial() const { return back_->GetMaterial(); }

void Card::SetBackMaterial(std::shared_ptr<const engine::Material> material) {
  back_->SetMaterial(std::move(material));
}

void Card::SetAlpha(float alpha) {
  SetFaceAlpha(alpha);
  SetBackAlpha(alpha);
}

float Card::FaceAlpha() const { return face_->Alpha(); }

void Card::SetFaceAlpha(float alpha) { face_->SetAlpha(alpha); }

float Card::BackAlpha() const { return back_->Alpha(); }

void Card::SetBackAlpha(float alpha) { back_->SetAlpha(alpha); }

void Card::SetSortingOrder(int order) {
  face_->SetSortingOrder(order);
  back_->SetSortingOrder(order);
}

// Either renderer would do, since SetSortingOrder gives both the same number.
int Card::Order() const { return back_->SortingOrder(); }

void Card::SetOrder(int order) {
  SetSortingOrder(order);
  OrderDepth::Apply(GetTransform(), order);
}

void Card::ApplySortingLayer(std::string_view layerName) {
  face_->SetSortingLayerName(std::string(layerName));
  back_->SetSortingLayerName(std::string(layerName));
  LiftShadow(layerName == LayerName::DETTACHED_CARD);
}

void Card::LiftShadow(bool lifted) {
  if (shadow_ == nullptr) return;
  const float lift = lifted ? 1.0f : 0.0f;
  // The old tween is stopped before the comparison. Otherwise a card whose shadow has just begun
  // to rise from 0 and is lowered again would return early, and the rise would go on.
  engine::Tweens().Kill(shadow_);
  if (shadow_->Lift() == lift) return;
  engine::SpriteShadow& shadow = *shadow_;
  engine::Tweens().To<float>(
      &shadow, [&shadow] { return shadow.Lift(); }, [&shadow](float value) { shadow.SetLift(value); }, lift,
      SHADOW_LIFT_SECONDS, Object().LifeToken());
}

engine::Rigidbody* Card::GetRigidbody() const {
  // DisablePhysics leaves the body on the object, so finding one does not mean that physics is on.
  engine::Rigidbody* body = Get<engine::Rigidbody>();
  return body != nullptr && body->Enabled() ? body : nullptr;
}

// Any other angle counts as face down, so a card in the middle of a turn, at 90 degrees for
// example, is not face up yet.
bool Card::IsFacedUp() const { return engine::AnglesEqual(GetTransform().EulerAngles().y, FACE_UP_ANGLE); }

void Card::FlipUp() {
  const glm::vec3 angles = GetTransform().EulerAngles();
  Flip({angles.x, FACE_UP_ANGLE, angles.z});
}

void Card::FlipDown() {
  const glm::vec3 angles = GetTransform().EulerAngles();
  Flip({angles.x, FACE_DOWN_ANGLE, angles.z});
}

void Card::Flip(const glm::vec3& newCardRotation) { GetTransform().SetEulerAngles(newCardRotation); }

void Card::OnCardAttach(TableSpot* newTableSpot, int newOrder) {
  if (newTableSpot != nullptr) {
    tableSpot_ = newTableSpot;
    // The parent changes before SetOrder, which then sets the depth with the card already under
    // its new spot.
    GetTransform().SetParent(&newTableSpot->GetTransform(), true);
  }
  if (newOrder != KEEP_ORDER) SetOrder(newOrder);
  ApplySortingLayer(LayerName::ATTACHED_CARD);
}

// The spot and the order are kept: GoBackToItsTableSpot relies on the remembered spot to return a
// card that was picked up.
void Card::OnCardDettach(engine::Transform* newParent) {
  if (newParent != nullptr) GetTransform().SetParent(newParent, true);
  ApplySortingLayer(LayerName::DETTACHED_CARD);
}

std::vector<Card*> Card::GetGroupedChildrenCards() const { return Object().CollectInChildren<Card>(); }

void Card::GoBackToItsTableSpot() {
  if (tableSpot_ == nullptr) return;
  tableSpot_->SendCardToMe(*this, PlayerMovementType::NONE, nullptr, 0.0f, nullptr);
}

void Card::Shake() { engine::Tweens().Shake(GetTransform(), CardShake()); }

void Card::EnablePhysics(bool useGravity, bool isKinematic,
                         engine::CollisionDetection collisionDetectionMode) {
  engine::Rigidbody* body = Get<engine::Rigidbody>();
  // The first call adds the body and later calls reuse it, so every setting is written again and
  // none carries over from earlier use.
  if (body == nullptr) body = &Object().AddComponent<engine::Rigidbody>();
  body->SetEnabled(true);
  body->SetUseGravity(useGravity);
  body->SetKinematic(isKinematic);
  body->SetDetection(collisionDetectionMode);
}

void Card::DisablePhysics() {
  // The engine cannot take a component off its object, so a body that is not wanted is switched off: it
  // lets go of the card, which stays where it is, and it is switched on again by the next EnablePhysics.
  if (engine::Rigidbody* body = Get<engine::Rigidbody>()) body->SetEnabled(false);
}

void Card::Clear() {
  DisablePhysics();
  face_->SetMaterial(originalFaceMaterial_);
  back_->SetMaterial(originalBackMaterial_);
  SetFaceAlpha(1.0f);
  SetBackAlpha(1.0f);
  tableSpot_ = nullptr;
  // A movement still running would pull the card away from the place Deck::Clear gives it next.
  engine::Tweens().Kill(&GetTransform(), false);
  if (shadow_ != nullptr) {
    engine::Tweens().Kill(shadow_);
    // Clear does not change the sorting layer, so the shadow jumps straight to the height that
    // fits the current one: 1 on the detached layer, 0 on any other.
    shadow_->SetLift(back_->SortingLayerName() == LayerName::DETTACHED_CARD ? 1.0f : 0.0f);
  }
  ReturnPooledEffect();
}

void Card::ReturnPooledEffect() {
  // An ember effect burning on the card is a pooled object lent to it: the pool takes it back with the card.
  auto* effect = Object().FindInChildren<engine::ParticleEmitter>(true);
  // The pooled object may be the emitter's own or one of its ancestors', so the search climbs from
  // the emitter. It stops below the card, so the card itself is never handed to a pool.
  for (engine::Transform* up = effect != nullptr ? &effect->GetTransform() : nullptr;
       up != nullptr && up != &GetTransform(); up = up->Parent()) {
    if (auto* pooled = up->Object().Get<PoolingObject>()) {
      pooled->Disable();
      return;
    }
  }
}

Card& Card::Clone() const {
  engine::SceneObject& made = Object().GetScene().Instantiate(cardTemplate_);
  made.SetName(COPY_PREFIX + Object().Name());
  Card& copy = *made.Get<Card>();
  // The new card does not know its template, and without it a copy could not be cloned in turn.
  // Its table spot stays null, so GoBackToItsTableSpot does nothing on a copy.
  copy.cardTemplate_ = cardTemplate_;
  copy.face_->SetSprite(face_->GetSprite());
  copy.back_->SetSprite(back_->GetSprite());
  copy.ApplySortingLayer(LayerName::DETTACHED_CARD);
  copy.Value = Value;
  copy.Suit = Suit;
  copy.SuitColor = SuitColor;
  // A copy of the card shows the same side.
  copy.GetTransform().SetRotation(GetTransform().Rotation());
  copy.SetOrder(Order() + 1);
  // Set after the order, so this replaces the depth SetOrder chose: the copy lies exactly where
  // the original does and is ahead of it by sorting order alone.
  copy.GetTransform().SetPosition(GetTransform().Position());
  return copy;
}

// Meant for a copy from Clone, because it deactivates the whole object it is called on. The
// highlighter's SetOrder also moves this card's depth to Order() + 1, and the zero alpha keeps the
// glow invisible even after the object is activated.
CardHighlighter& Card::CreateHighlighter() {
  CardHighlighter& highlighter = Object().AddComponent<CardHighlighter>();
  Object().SetActive(false);
  highlighter.SetOrder(Order() + 1);
  highlighter.SetAlpha(0.0f);
  return highlighter;
}

// Suits copies only: the deck keeps plain pointers to its own cards and would not learn that one
// is gone.
void Card::SelfDestroy() { Object().GetScene().Destroy(Object()); }

}  // namespace game
