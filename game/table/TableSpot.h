#pragma once

#include <functional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Routine.h"
#include "game/rules/PlayerMovementType.h"
#include "game/table/TableSpotPositioner.h"

namespace game {

class Card;
struct CardData;
class Deck;
class GameAnimation;
class IGameScoreHandler;
class IPlayerMovementHandler;

// A place on the table that holds cards: its cards are its children, bottom first, and an attached card's
// order is its index among them. A card sent here flies in, lands, and, when it came from another spot
// through a real movement, sets off the chain that records, counts, scores, tidies the old spot and saves.
class TableSpot : public TableSpotPositioner {
 public:
  // Set when the scene is assembled; the same objects for every spot. The handlers may be null: nothing is
  // then recorded or scored.
  Deck* deck = nullptr;
  GameAnimation* gameAnimation = nullptr;
  IGameScoreHandler* gameScoreHandler = nullptr;
  IPlayerMovementHandler* playerMovementHandler = nullptr;
  // Runs after every attach, after onCardAttachedAction.
  std::function<void()> MovementDoneAction;

  // Gives the card (and the cards grouped under it) the next orders of this spot when reorder is true.
  void AttachCard(Card& card, bool reorder);
  // The card goes under the deck object and onto the dragged-card layer; it still names this spot.
  void DettachCard(Card& card);
  void DetachCards(const std::vector<Card*>& cards);

  // Bottom first.
  std::vector<Card*> GetAllAttachedCards() const;
  // Topmost first; all of them when there are fewer; none for a quantity of 0 or less.
  std::vector<Card*> GetTopCards(int cardsQuantity) const;
  Card* GetTopCard() const;
  // Counted from 1 at the bottom; nullptr outside 1 to the card count.
  Card* GetCardByOrder(int order) const;
  std::vector<Card*> GetRevealedCards() const;
  std::vector<Card*> GetUnrevealedCards() const;

  // Flies the card here after `delay` seconds. oldTableSpot may be null.
  void SendCardToMe(Card& card, PlayerMovementType playerMovementType, TableSpot* oldTableSpot, float delay,
                    std::function<void()> moveCardAnimationEndAction);
  // Run on the old spot once a card from it has landed on newTableSpot: records the movement.
  virtual void OnCardMoveToOtherSpot(Card& card, TableSpot& newTableSpot,
                                     PlayerMovementType playerMovementType, int oldCardOrder,
                                     std::function<void()> animationEndAction);
  virtual glm::vec2 GetColliderSize() const;
  virtual glm::vec2 GetColliderCenter() const;
  // Run on the new spot once the movement is recorded. oldTableSpot may be null.
  virtual void OnCardMoveSuccessfully(PlayerMovementType playerMovementType, TableSpot* oldTableSpot);
  // Where a card restored from a saved game lies.
  virtual glm::vec3 GetNextAttachmentPosition(const Card& card, const CardData& cardData,
                                              int totalCards) const;

  // Lays the cards out afresh, bottom to top, gliding to their places.
  void ReattachAllCards();
  // Waits 2.5 s, then turns the card up and brings it here as a magic-wand move.
  void SendFaceDownCardToMe(Card& card, std::function<void()> onAnimationEndAction);

  void OnSelect();
  void OnDeselect();
  bool AreThereDettachedCards() const;

  void SetOnCardAttachedListener(std::function<void()> action) { onCardAttachedAction = std::move(action); }
  void SetOnCardMoveSuccessfullyAction(std::function<void()> action) { onCardMoveAction = std::move(action); }
  void SetSendCardAnimationEndAction(std::function<void()> action) {
    sendCardAnimationEnd = std::move(action);
  }

 protected:
  void OnFirstFrame() override;

 private:
  engine::Routine SendFaceDownCardRoutine(Card& card, std::function<void()> onAnimationEndAction);
  // Where a card sent here must aim; an undo onto the waste makes room in the fan first.
  glm::vec3 DestinationFor(PlayerMovementType playerMovementType, const TableSpot* oldTableSpot);

  std::function<void()> onCardAttachedAction;
  // Counts one movement.
  std::function<void()> onCardMoveAction;
  // Saves the game.
  std::function<void()> sendCardAnimationEnd;
};

}  // namespace game
