#include "game/rules/PlayerMovementUndo.h"

#include <algorithm>
#include <utility>

#include <glm/vec3.hpp>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/animation/GameAnimation.h"
#include "game/resources/SFXRepository.h"
#include "game/rules/AfterCalls.h"
#include "game/rules/PlayerMovement.h"
#include "game/table/Card.h"
#include "game/table/Pile.h"
#include "game/table/Stock.h"
#include "game/table/Waste.h"

namespace game {

namespace {

template <class Spot>
bool IsA(const TableSpot* spot) {
  return dynamic_cast<const Spot*>(spot) != nullptr;
}

std::optional<std::string> FindWhatIsMissingInCards(const std::vector<Card*>& cards) {
  if (cards.empty()) return "it names no card";
  std::vector<Card*> sorted = cards;
  std::sort(sorted.begin(), sorted.end());
  // Grouping a card under itself would tear the table apart.
  if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) return "it names a card twice";
  return std::nullopt;
}

// The spot's top cards are `cards`, bottom first.
bool LiesOnTop(const TableSpot& spot, const std::vector<Card*>& cards) {
  std::vector<Card*> top = spot.GetTopCards(static_cast<int>(cards.size()));
  std::reverse(top.begin(), top.end());
  return top == cards;
}

std::optional<std::string> FindWhatIsMissingInSpots(const TableSpot* oldTableSpot,
                                                    const TableSpot* newTableSpot) {
  if (oldTableSpot == nullptr || newTableSpot == nullptr) return "it lacks the spot it left or reached";
  // A card sent back onto the spot that still holds it would take an order one too high.
  if (oldTableSpot == newTableSpot) return "it leaves and reaches the same spot";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> PlayerMovementUndo::FindWhatIsMissing(const PlayerMovement& playerMovement) {
  const std::vector<Card*>& cards = playerMovement.GetCards();
  const TableSpot* oldTableSpot = playerMovement.GetOldTableSpot();
  const TableSpot* newTableSpot = playerMovement.GetNewTableSpot();
  switch (playerMovement.playerMovementType) {
    case PlayerMovementType::TIP:
    case PlayerMovementType::UNDO:
      return std::nullopt;
    case PlayerMovementType::DRAG_AND_DROP:
    case PlayerMovementType::SINGLE_TAP:
    case PlayerMovementType::AUTO_COMPLETE:
      if (auto missing = FindWhatIsMissingInCards(cards)) return missing;
      return FindWhatIsMissingInSpots(oldTableSpot, newTableSpot);
    case PlayerMovementType::MAGIC_WAND:
      if (cards.size() != 1) return "the magic wand moves exactly one card";
      if (!IsA<Pile>(oldTableSpot)) return "the magic wand takes its card from a pile";
      if (playerMovement.oldCardOrder < 0) return "the magic wand's card had no place in its pile";
      return FindWhatIsMissingInSpots(oldTableSpot, newTableSpot);
    case PlayerMovementType::STOCK:
      if (auto missing = FindWhatIsMissingInCards(cards)) return missing;
      if (!IsA<Stock>(oldTableSpot) || !IsA<Waste>(newTableSpot))
        return "a draw goes from the stock to the waste";
      return std::nullopt;
    case PlayerMovementType::REPLENISH:
      if (auto missing = FindWhatIsMissingInCards(cards)) return missing;
      if (!IsA<Waste>(oldTableSpot) || !IsA<Stock>(newTableSpot))
        return "a recycle goes from the waste to the stock";
      return std::nullopt;
    case PlayerMovementType::NONE:
      break;
  }
  return "kind " + std::to_string(static_cast<int>(playerMovement.playerMovementType)) +
         " is no movement this game records";
}

std::optional<std::string> PlayerMovementUndo::FindTableMismatch(const PlayerMovement& playerMovement) {
  const std::vector<Card*>& cards = playerMovement.GetCards();
  const TableSpot* newTableSpot = playerMovement.GetNewTableSpot();
  switch (playerMovement.playerMovementType) {
    case PlayerMovementType::DRAG_AND_DROP:
    case PlayerMovementType::SINGLE_TAP:
    case PlayerMovementType::MAGIC_WAND:
    case PlayerMovementType::STOCK:
      if (!LiesOnTop(*newTableSpot, cards))
        return "its cards are not on top of " + newTableSpot->Object().Name();
      return std::nullopt;
    case PlayerMovementType::REPLENISH: {
      // The recycle turned the waste over: its top card went to the bottom of the stock.
      const std::vector<Card*> turnedOver(cards.rbegin(), cards.rend());
      if (!playerMovement.GetOldTableSpot()->GetAllAttachedCards().empty() ||
          newTableSpot->GetAllAttachedCards() != turnedOver)
        return "the stock does not hold the recycled waste alone";
      return std::nullopt;
    }
    case PlayerMovementType::AUTO_COMPLETE:
    case PlayerMovementType::TIP:
    case PlayerMovementType::UNDO:
    case PlayerMovementType::NONE:
      break;
  }
  return std::nullopt;
}

void PlayerMovementUndo::Play(const PlayerMovement& playerMovement,
                              std::function<void()> undoAnimationEnd) const {
  std::optional<std::string> problem = FindWhatIsMissing(playerMovement);
  if (!problem) problem = FindTableMismatch(playerMovement);
  if (problem) {
    engine::Log::Warning("An undo left the table as it was: " + *problem);
  } else {
    const std::vector<Card*>& cards = playerMovement.GetCards();
    TableSpot* oldTableSpot = playerMovement.GetOldTableSpot();
    TableSpot* newTableSpot = playerMovement.GetNewTableSpot();
    switch (playerMovement.playerMovementType) {
      case PlayerMovementType::DRAG_AND_DROP:
      case PlayerMovementType::SINGLE_TAP:
        UndoPileMovement(cards, *oldTableSpot, *newTableSpot, playerMovement.needsFlip,
                         std::move(undoAnimationEnd));
        return;
      case PlayerMovementType::MAGIC_WAND:
        UndoMagicWand(*cards.front(), playerMovement.oldCardOrder, dynamic_cast<Pile&>(*oldTableSpot),
                      std::move(undoAnimationEnd));
        return;
      case PlayerMovementType::STOCK:
        UndoCardsBoughtFromStock(cards, dynamic_cast<Waste&>(*newTableSpot),
                                 dynamic_cast<Stock&>(*oldTableSpot), std::move(undoAnimationEnd));
        return;
      case PlayerMovementType::REPLENISH:
        UndoReplenish(dynamic_cast<Stock&>(*newTableSpot), dynamic_cast<Waste&>(*oldTableSpot),
                      std::move(undoAnimationEnd));
        return;
      // Auto-complete hides the undo button and ends the match with its last card, so its cards are never
      // asked back.
      case PlayerMovementType::AUTO_COMPLETE:
      case PlayerMovementType::TIP:
      case PlayerMovementType::UNDO:
      case PlayerMovementType::NONE:
        break;
    }
  }
  // Nothing moves back, but whoever closed the input for the undo still waits to hear that it has ended.
  if (undoAnimationEnd) undoAnimationEnd();
}

void PlayerMovementUndo::GroupCards(const std::vector<Card*>& cards) {
  Card& first = *cards.front();
  first.OnCardDettach(nullptr);
  for (auto card = cards.begin() + 1; card != cards.end(); ++card)
    (*card)->OnCardDettach(&first.GetTransform());
}

void PlayerMovementUndo::UndoPileMovement(const std::vector<Card*>& cards, TableSpot& oldTableSpot,
                                          TableSpot& newTableSpot, bool needsFlip,
                                          std::function<void()> animationEndAction) const {
  GroupCards(cards);
  Card& movedCard = *cards.front();
  std::function<void()> sendBack = [&movedCard, &oldTableSpot, &newTableSpot,
                                    end = std::move(animationEndAction)] {
    oldTableSpot.SendCardToMe(movedCard, PlayerMovementType::UNDO, &newTableSpot, 0.0f, end);
  };
  const auto* pile = dynamic_cast<const Pile*>(&oldTableSpot);
  Card* uncoveredCard = pile != nullptr ? pile->GetTopCard() : nullptr;
  // The card goes face down first, so that the returning cards are aimed at a pile spaced as it was.
  if (needsFlip && uncoveredCard != nullptr) {
    gameAnimation.HideCard(*uncoveredCard, 0.0f, std::move(sendBack));
  } else {
    sendBack();
  }
}

void PlayerMovementUndo::UndoCardsBoughtFromStock(const std::vector<Card*>& cards, Waste& waste, Stock& stock,
                                                  std::function<void()> undoAnimationEndAction) const {
  waste.DetachCards(cards);
  // The cards fly back for a little longer than the fan slides; the end waits for both.
  const std::function<void()> end = AfterCalls(2, std::move(undoAnimationEndAction));
  gameAnimation.UndoCardsBoughtFromStock(cards, waste, stock, end);
  // Taken after the detach, so that the waste counts only the cards that stay.
  gameAnimation.ReorganizeWasteCards(
      waste.MakeReorganizationParams(static_cast<int>(cards.size()), false, end));
}

void PlayerMovementUndo::UndoReplenish(Stock& stock, Waste& waste,
                                       std::function<void()> undoAnimationEndAction) const {
  // Undo goes strictly backwards, so the stock holds exactly the cards the recycle put there.
  gameAnimation.SendCardsBackToWaste(stock.GetAllAttachedCards(), stock, waste,
                                     std::move(undoAnimationEndAction));
}

void PlayerMovementUndo::UndoMagicWand(Card& magicCard, int oldCardOrder, Pile& oldTableSpot,
                                       std::function<void()> onComplete) const {
  std::vector<Card*> cards = oldTableSpot.GetAllAttachedCards();
  oldTableSpot.DetachCards(cards);
  // A resumed match may name a place past the end of the pile as the snapshot laid it out.
  const int place = std::min(oldCardOrder, static_cast<int>(cards.size()));
  cards.insert(cards.begin() + place, &magicCard);

  const std::function<void()> end = AfterCalls(static_cast<int>(cards.size()), std::move(onComplete));
  int revealed = 0;
  int unrevealed = 0;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    Card& card = *cards[i];
    const glm::vec3 destination = oldTableSpot.GetCardPosition(static_cast<int>(i), revealed, unrevealed);
    // The magic card is spaced as the face-down card it is about to be again.
    if (&card == &magicCard || !card.IsFacedUp()) {
      ++unrevealed;
    } else {
      ++revealed;
    }
    gameAnimation.MoveCardTo(card, destination, 0.0f, SFXRepository::PlayMovingCard, end);
    oldTableSpot.AttachCard(card, true);
  }
  gameAnimation.HideCard(magicCard, 0.0f, nullptr);
}

}  // namespace game
