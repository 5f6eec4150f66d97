/*
 * Holds what the table's spots share: attaching and detaching cards, finding them, and receiving a
 * card that flies in. The cards are found through the scene hierarchy, so attaching or detaching
 * one changes what the queries return. A move starts in SendCardToMe on the receiving spot; when
 * the animation ends, the card is attached there, and a recorded move is then passed to the old
 * spot's OnCardMoveToOtherSpot. That saves the movement and notifies the new spot through
 * OnCardMoveSuccessfully. Subclasses override these steps to add their own layout, reveals and
 * scores.
 */
#include "game/table/TableSpot.h"

#include <algorithm>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/animation/GameAnimation.h"
#include "game/resources/SFXRepository.h"
#include "game/rules/IPlayerMovementHandler.h"
#include "game/rules/PlayerMovement.h"
#include "game/table/Card.h"
#include "game/table/Deck.h"
#include "game/table/Pile.h"
#include "game/table/Waste.h"

namespace game {

namespace {
constexpr double FACE_DOWN_SEND_WAIT_SECONDS = 2.5;
// With this many cards or more the waste's returning card aims beside the second card from the top.
constexpr int WASTE_CARDS_BEFORE_FAN_SHIFT = 2;

// An undo takes a movement back, so recording it as a new one would leave the history with
// something to undo again.
bool IsRecorded(PlayerMovementType type) {
  return type != PlayerMovementType::NONE && type != PlayerMovementType::UNDO;
}
}  // namespace

void TableSpot::AttachCard(Card& card, bool reorder) {
  // Taken before the first attach: attaching a grouped card takes it out of the group's subtree.
  const std::vector<Card*> group = card.GetGroupedChildrenCards();
  // The child count is read again for each member, so orders continue from the cards already
  // there: a group of 3 put on a spot with 4 cards gets 4, 5 and 6. Orders therefore start at 0.
  for (Card* member : group)
    member->OnCardAttach(this, reorder ? GetTransform().ChildCount() : Card::KEEP_ORDER);
  // Both actions run once for the whole group, after its last card is on.
  if (onCardAttachedAction) onCardAttachedAction();
  if (MovementDoneAction) MovementDoneAction();
}

// A loose card becomes a child of the deck, so it no longer counts among this spot's cards.
void TableSpot::DettachCard(Card& card) { card.OnCardDettach(&deck->GetTransform()); }

void TableSpot::DetachCards(const std::vector<Card*>& cards) {
  for (Card* card : cards) DettachCard(*card);
}

std::vector<Card*> TableSpot::GetAllAttachedCards() const { return Object().CollectInChildren<Card>(); }

std::vector<Card*> TableSpot::GetTopCards(int cardsQuantity) const {
  // A negative quantity must stop here: cast to an unsigned size it would become huge and return
  // the whole spot.
  if (cardsQuantity <= 0) return {};
  const std::vector<Card*> cards = GetAllAttachedCards();
  const auto count = std::min<std::size_t>(static_cast<std::size_t>(cardsQuantity), cards.size());
  // Top card first: asking 5 cards for 3 returns the fifth, fourth and third, and asking for 9
  // returns all 5.
  return std::vector<Card*>(cards.rbegin(), cards.rbegin() + static_cast<std::ptrdiff_t>(count));
}

Card* TableSpot::GetTopCard() const {
  const std::vector<Card*> cards = GetAllAttachedCards();
  return cards.empty() ? nullptr : cards.back();
}

Card* TableSpot::GetCardByOrder(int order) const {
  const std::vector<Card*> cards = GetAllAttachedCards();
  // Counts from 1 at the bottom, unlike the orders AttachCard gives: the card with order 0 is
  // found here with 1.
  if (order < 1 || order > static_cast<int>(cards.size())) return nullptr;
  return cards[static_cast<std::size_t>(order - 1)];
}

std::vector<Card*> TableSpot::GetRevealedCards() const {
  std::vector<Card*> revealed = GetAllAttachedCards();
  std::erase_if(revealed, [](const Card* card) { return !card->IsFacedUp(); });
  return revealed;
}

std::vector<Card*> TableSpot::GetUnrevealedCards() const {
  std::vector<Card*> unrevealed = GetAllAttachedCards();
  std::erase_if(unrevealed, [](const Card* card) { return card->IsFacedUp(); });
  return unrevealed;
}

void TableSpot::SendCardToMe(Card& card, PlayerMovementType playerMovementType, TableSpot* oldTableSpot,
                             float delay, std::function<void()> moveCardAnimationEndAction) {
  // Read before the flight, because attaching the card on arrival gives it a new order.
  const int oldCardOrder = card.Order();
  std::function<void()> arrivalAction = std::move(moveCardAnimationEndAction);
  // A card that returns to its own spot, or has no old spot, skips the old spot's handling and so
  // leaves no record.
  if (oldTableSpot != nullptr && oldTableSpot != this && IsRecorded(playerMovementType)) {
    arrivalAction = [this, &card, oldTableSpot, playerMovementType, oldCardOrder,
                     callerAction = std::move(arrivalAction)] {
      if (callerAction) callerAction();
      // The old spot decides when to run this end action. A pile that has to turn a card up runs
      // it after the reveal, so it can come later than the call made right after arrival.
      oldTableSpot->OnCardMoveToOtherSpot(card, *this, playerMovementType, oldCardOrder,
                                          sendCardAnimationEnd);
    };
  }
  // Fixed now: several sends may be in flight at once, and each must aim where it was sent.
  const glm::vec3 destination = DestinationFor(playerMovementType, oldTableSpot);
  gameAnimation->MoveCardTo(card, destination, delay, SFXRepository::PlayMovingCard,
                            [this, &card, arrival = std::move(arrivalAction)] {
                              // Attached before the arrival action, which reads the card's new
                              // order and the new spot's cards to work out what was moved.
                              AttachCard(card, true);
                              if (arrival) arrival();
                              if (sendCardAnimationEnd) sendCardAnimationEnd();
                            });
}

glm::vec3 TableSpot::DestinationFor(PlayerMovementType playerMovementType, const TableSpot* oldTableSpot) {
  // The child count is the order the next card will get.
  int cardCount = GetTransform().ChildCount();
  if (oldTableSpot != nullptr && oldTableSpot != this && playerMovementType == PlayerMovementType::UNDO) {
    if (auto* waste = dynamic_cast<Waste*>(this)) {
      // Changes the waste as well as the aim, so this method must be called once per send. The
      // count was taken before: with 3 cards on the waste the aim uses 2, while with 2 or fewer it
      // stays as it is.
      waste->OnMovementUndo();
      if (cardCount > WASTE_CARDS_BEFORE_FAN_SHIFT) --cardCount;
    }
  }
  return GetCardPosition(cardCount);
}

void TableSpot::OnCardMoveToOtherSpot(Card& card, TableSpot& newTableSpot,
                                      PlayerMovementType playerMovementType, int oldCardOrder,
                                      std::function<void()> animationEndAction) {
  if (playerMovementHandler != nullptr) {
    if (playerMovementType == PlayerMovementType::MAGIC_WAND) {
      // A wand can take a card from the middle of a spot, so its old order is kept to tell where
      // it belongs.
      playerMovementHandler->SaveMovement(
          PlayerMovement::OfMagicWand({&card}, this, &newTableSpot, oldCardOrder));
    } else {
      // The card and whatever was grouped on it now top the new spot, from the card's order upwards.
      std::vector<Card*> moved = newTableSpot.GetTopCards(
          static_cast<int>(newTableSpot.GetAllAttachedCards().size()) - card.Order());
      std::reverse(moved.begin(), moved.end());
      const auto* pile = dynamic_cast<const Pile*>(this);
      // The card has already left, so this looks at the one it uncovered, which the pile has not
      // turned yet.
      const bool needsFlip = pile != nullptr && pile->needsFlipTopCard();
      playerMovementHandler->SaveMovement(
          PlayerMovement::OfCards(std::move(moved), this, &newTableSpot, playerMovementType, needsFlip));
    }
  }
  // Comes after the record is saved, so that scoring triggered by the arrival finds this movement
  // as the latest.
  newTableSpot.OnCardMoveSuccessfully(playerMovementType, this);
  if (animationEndAction) animationEndAction();
}

glm::vec2 TableSpot::GetColliderSize() const { return deck->CardColliderSize; }

glm::vec2 TableSpot::GetColliderCenter() const { return glm::vec2(0.0f); }

void TableSpot::OnCardMoveSuccessfully(PlayerMovementType, TableSpot*) {
  if (onCardMoveAction) onCardMoveAction();
}

glm::vec3 TableSpot::GetNextAttachmentPosition(const Card&, const CardData&, int) const {
  return GetAttachingCardPosition();
}

void TableSpot::ReattachAllCards() {
  const std::vector<Card*> cards = GetAllAttachedCards();
  // All cards come off first, so numbering restarts from an empty spot: cards left with orders 0,
  // 1 and 3 end with 0, 1 and 2.
  DetachCards(cards);
  for (Card* card : cards) {
    // Each card's place follows from the cards attached again before it.
    gameAnimation->MoveCardTo(*card, GetAttachingCardPosition(), 0.0f, nullptr, nullptr);
    AttachCard(*card, true);
  }
}

void TableSpot::SendFaceDownCardToMe(Card& card, std::function<void()> onAnimationEndAction) {
  StartRoutine(SendFaceDownCardRoutine(card, std::move(onAnimationEndAction)));
}

engine::Routine TableSpot::SendFaceDownCardRoutine(Card& card, std::function<void()> onAnimationEndAction) {
  co_await engine::WaitSeconds(FACE_DOWN_SEND_WAIT_SECONDS);
  // Looked up after the wait, in case the card changed spot meanwhile, and before the send, which
  // attaches it here.
  TableSpot* oldTableSpot = card.GetTableSpot();
  gameAnimation->RevealCard(card, nullptr);
  // The flight starts without waiting for the reveal to end. The action passed here runs before
  // the movement is recorded, so the old spot is already closed up by then.
  SendCardToMe(card, PlayerMovementType::MAGIC_WAND, oldTableSpot, 0.0f,
               [oldTableSpot, end = std::move(onAnimationEndAction)] {
                 // Closes the gap the card left.
                 if (oldTableSpot != nullptr) oldTableSpot->ReattachAllCards();
                 if (end) end();
               });
}

void TableSpot::OnSelect() { gameAnimation->ShowTableSpotSelector(GetAttachingCardPosition()); }

void TableSpot::OnDeselect() { gameAnimation->HideTableSpotSelector(); }

bool TableSpot::AreThereDettachedCards() const { return deck->AreThereDettachedCards(); }

void TableSpot::OnFirstFrame() {
  // The drop target that input's rays find; a trigger, so that it never pushes a card.
  const glm::vec2 size = GetColliderSize();
  const glm::vec2 center = GetColliderCenter();
  // Sized once, from the virtual getters, so a pile gets its column and other spots the deck's
  // card size unless they override it. The box is flat, with no depth.
  auto& collider = Object().AddComponent<engine::BoxCollider>(glm::vec3(size, 0.0f), glm::vec3(center, 0.0f));
  collider.SetTrigger(true);
}

}  // namespace game
