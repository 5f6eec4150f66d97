#pragma once

#include "game/table/CardSuit.h"
#include "game/table/MovableSpot.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// One of the four stacks built up by suit from the ace. A card that reaches it from elsewhere scores and
// sounds; one passed between foundations only counts as a movement.
class Foundation : public MovableSpot {
 public:
  // The fixed suit when one is set, else the suit of the top card; NONE when empty.
  CardSuit Suit() const;
  // Fixes the suit; NONE lets the top card decide again.
  void SetSuit(CardSuit newSuit) { suit = newSuit; }

  void AddCardOnFoundation(Card& card) { AttachCard(card, true); }
  void SetAlpha(float alpha);

  void OnCardMoveSuccessfully(PlayerMovementType playerMovementType, TableSpot* oldTableSpot) override;

 protected:
  void OnCreated() override;

 private:
  CardSuit suit = CardSuit::NONE;
  engine::SpriteRenderer* spriteRenderer = nullptr;
};

}  // namespace game
