#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/physics/CollisionDetection.h"
#include "game/table/CardSuit.h"
#include "game/table/CardSuitColor.h"
#include "game/table/CardValue.h"

namespace engine {
class BoxCollider;
class Material;
class Rigidbody;
class SpriteRenderer;
class SpriteShadow;
}  // namespace engine

namespace game {

class CardHighlighter;
class Deck;
class TableSpot;

// One playing card. Its face and back are the first and second sprite renderers of its object, one-sided
// and half a turn apart, so the card is face up exactly when it is turned half a turn about y: there is no
// separate flag that could disagree with what the player sees.
class Card : public engine::Component {
 public:
  // The order passed to OnCardAttach that leaves the card's order and depth alone.
  static constexpr int KEEP_ORDER = std::numeric_limits<int>::min();
  // Above every card lying on the table.
  static constexpr int LIFTED_ORDER = 52;
  // How long the shadow takes to grow as the card leaves the table, and to shrink as it lands.
  static constexpr float SHADOW_LIFT_SECONDS = 0.1f;

  CardValue Value = CardValue::NONE;
  CardSuit Suit = CardSuit::NONE;
  CardSuitColor SuitColor = CardSuitColor::BLACK;

  // "ACE SPADES": the card's identity in saved games, movement histories and face sprites.
  static std::string FormatCardLabel(CardValue cardValue, CardSuit cardSuit);
  std::string ToString() const { return FormatCardLabel(Value, Suit); }

  // The spot that holds the card. A detached card still names the spot it came from.
  TableSpot* GetTableSpot() const { return tableSpot_; }

  engine::SpriteRenderer& Face() const { return *face_; }
  engine::SpriteRenderer& Back() const { return *back_; }
  const engine::Material& FaceMaterial() const;
  void SetFaceMaterial(std::shared_ptr<const engine::Material> material);
  const engine::Material& BackMaterial() const;
  void SetBackMaterial(std::shared_ptr<const engine::Material> material);

  void SetAlpha(float alpha);
  float FaceAlpha() const;
  void SetFaceAlpha(float alpha);
  float BackAlpha() const;
  void SetBackAlpha(float alpha);
  void UpdateBackAlpha(float alpha) { SetBackAlpha(alpha); }

  // Both renderers' sorting order, without moving the card.
  void SetSortingOrder(int order);
  int Order() const;
  // Sorting order and depth together: world z = -order x CARDS_DECK_Z_SPACEMENT.
  void SetOrder(int order);
  void UpdateOrder(int newOrder) { SetOrder(newOrder); }
  void LiftMe() { SetOrder(LIFTED_ORDER); }
  // On the detached layer the card is held or flies, and its shadow shows it raised off the table.
  void ApplySortingLayer(std::string_view layerName);
  // nullptr for a card made without one.
  engine::SpriteShadow* Shadow() const { return shadow_; }

  engine::BoxCollider& GetCollider() const { return *collider_; }
  // nullptr unless physics is on.
  engine::Rigidbody* GetRigidbody() const;

  bool IsFacedUp() const;
  void FlipUp();
  void FlipDown();
  void Flip(const glm::vec3& newCardRotation);

  // newTableSpot may be null (the card keeps its spot); KEEP_ORDER leaves order and depth alone.
  void OnCardAttach(TableSpot* newTableSpot, int newOrder);
  // newParent may be null (the card stays where it hangs).
  void OnCardDettach(engine::Transform* newParent);
  // The card itself first, then the cards grouped under it.
  std::vector<Card*> GetGroupedChildrenCards() const;
  // Back to its own spot, recording nothing.
  void GoBackToItsTableSpot();
  void Shake();

  void EnablePhysics(bool useGravity, bool isKinematic, engine::CollisionDetection collisionDetectionMode);
  void DisablePhysics();

  // Everything a match changed on the card, undone, so that the next match starts from a plain card.
  void Clear();
  // A look-alike above the card, for showing a move without touching the table. The caller owns it.
  Card& Clone() const;
  // The copy stays hidden until the highlight animation shows it.
  CardHighlighter& CreateHighlighter();
  void SelfDestroy();

 protected:
  void OnCreated() override;
  void OnFirstFrame() override;

 private:
  void ReturnPooledEffect();
  void LiftShadow(bool lifted);
  friend class Deck;

  engine::SpriteRenderer* face_ = nullptr;
  engine::SpriteRenderer* back_ = nullptr;
  engine::BoxCollider* collider_ = nullptr;
  engine::SpriteShadow* shadow_ = nullptr;
  std::shared_ptr<const engine::Material> originalFaceMaterial_;
  std::shared_ptr<const engine::Material> originalBackMaterial_;
  TableSpot* tableSpot_ = nullptr;
  // What the card was made from, so that a copy is built the same way.
  engine::Template cardTemplate_;
};

}  // namespace game
