#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "game/table/TableSpot.h"

namespace game {

// A column of the table: face-down cards close together at the bottom, face-up cards further apart above
// them. A pile turns up the card a move uncovers and scores what arrives from the waste or a foundation.
class Pile : public TableSpot {
 public:
  // How far below a face-down card the next card hangs.
  static constexpr float UNREVEALED_CARDS_PILE_SPACEMENT = 0.3f;
  // How far below a face-up card the next card hangs: enough to read its rank and suit.
  static constexpr float REVEALED_CARDS_PILE_SPACEMENT = 1.0f;

  // The drop collider, covering the column; set in the scene.
  glm::vec2 colliderSize{0.0f};
  glm::vec2 colliderCenter{0.0f};

  void AddCardOnPile(Card& card) { AttachCard(card, true); }
  // The pile has a top card and it lies face down.
  bool needsFlipTopCard() const;

  glm::vec3 GetCardPosition(int order) const override;
  glm::vec3 GetCardPosition(int order, int revealedCards, int unrevealedCards) const;
  void OnCardMoveToOtherSpot(Card& card, TableSpot& newTableSpot, PlayerMovementType playerMovementType,
                             int oldCardOrder, std::function<void()> animationEndAction) override;
  glm::vec2 GetColliderSize() const override { return colliderSize; }
  glm::vec2 GetColliderCenter() const override { return colliderCenter; }
  void OnCardMoveSuccessfully(PlayerMovementType playerMovementType, TableSpot* oldTableSpot) override;
  glm::vec3 GetNextAttachmentPosition(const Card& card, const CardData& cardData,
                                      int totalCards) const override;

  // Hangs every card above nodeCard under it, so that the grabbed card carries them.
  void GroupCardsIntoNode(Card& nodeCard);
};

}  // namespace game
