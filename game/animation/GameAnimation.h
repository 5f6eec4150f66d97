#pragma once

#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/settings/DrawMode.h"
#include "game/table/WasteReorganizationParams.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class Card;
class Pile;
class Stock;
class TableSpot;
class Waste;

// The one place the table asks for card motions. Callers hear of a motion's end only through the
// callbacks they pass; an empty callback is skipped.
class GameAnimation : public engine::Component {
 public:
  // Set in the scene: the pulsing mark over the selected spot, and the shade that darkens the table while
  // a tip plays.
  engine::SpriteRenderer* tableSpotSelector = nullptr;
  engine::SpriteRenderer* coachMarkBackground = nullptr;

  // onStart runs when the move begins, once the delay has passed.
  void MoveCardTo(Card& card, const glm::vec3& destination, float delay, std::function<void()> onStart,
                  std::function<void()> onComplete);
  // Face up, with the flipping sound.
  void RevealCard(Card& card, std::function<void()> onComplete);
  // Face down, silently.
  void HideCard(Card& card, float delay, std::function<void()> onComplete);

  // A streak of light sweeps once over the card lying at `position`; the glint goes back to its pool by
  // itself when the sweep ends.
  void ShowCardGlint(const glm::vec3& position);

  void ShowTableSpotSelector(const glm::vec3& position);
  void HideTableSpotSelector();
  void ShowCoachMarkBackground(std::function<void()> onComplete);
  void HideCoachMarkBackground(std::function<void()> animationEndAction);

  // The deal: 24 cards to the stock, then 28 to the piles one after the other.
  void DistributeCardsOnTable(const std::vector<Card*>& cards, Stock& stock, const std::vector<Pile*>& piles,
                              std::function<void()> animationStartAction,
                              std::function<void()> animationEndAction);
  void RevealTopPileCards(const std::vector<Pile*>& piles, std::function<void()> onStart,
                          std::function<void()> onComplete);

  // The shuffle the player sees, in two steps that the match start chains: the deck splits into two fanned
  // stacks, then the cards fly back one by one in their new order. animationStartAction runs as the first
  // card sets off for the deck.
  void PrepareCardsToBeShuffled(const std::vector<Card*>& cards, std::function<void()> animationEndAction);
  void ShuffleCards(const std::vector<Card*>& cards, std::function<void()> animationStartAction,
                    std::function<void()> animationEndAction);
  // The cards back onto the deck, face down, in the order given.
  void ResetCards(const std::vector<Card*>& cards, std::function<void()> onComplete);

  // A draw: the cards, topmost stock card first, join the waste at once, turn face up and fly into the fan
  // while the older fan cards slide. The stock refuses taps until the drawn cards lie in place, and the
  // params' end action runs once, when both motions have ended.
  void RevealStockCards(WasteReorganizationParams wasteReorganizationParams, Waste& waste,
                        const std::vector<Card*>& buyingCards, DrawMode drawRule);
  // The cards travel between the stock and the waste, bottom first on their spot, turning over as a group;
  // the stock refuses taps until the last one has arrived.
  // A recycle: the whole waste back to the stock, face down.
  void Replenish(const std::vector<Card*>& cards, Waste& waste, Stock& stock,
                 std::function<void()> onAnimationEndAction);
  // The undone draw's cards back to the stock, face down.
  void UndoCardsBoughtFromStock(const std::vector<Card*>& cards, Waste& waste, Stock& stock,
                                std::function<void()> onAnimationEndAction);
  // The undone recycle: the stock's cards back to the waste, face up and fanned.
  void SendCardsBackToWaste(const std::vector<Card*>& cards, Stock& stock, Waste& waste,
                            std::function<void()> onAnimationEndAction);
  // The fan slides; the waste refuses taps and drags until it lies still.
  void ReorganizeWasteCards(WasteReorganizationParams wasteReorganizationParams);

  // The aids darken the table while they play and clear it again before animationEndAction runs.
  // A tip: copies of the group, top card first, slide to newTableSpot and vanish; the table is untouched.
  void ShowCardTip(const std::vector<Card*>& possibleCardsToMove, TableSpot& newTableSpot,
                   std::function<void()> animationEndAction);
  // The wand plays the card onto tableSpotSolution as a move of the player's and lays its old spot out again.
  void ShowMagicWand(Card& card, TableSpot& tableSpotSolution, std::function<void()> animationEndAction);
  // A waiting routine for the caller to run: points at the top card of the stock for a while. Nothing moves.
  engine::Routine ShowStockTip(TableSpot& tableSpot, std::function<void()> hideUITipAnimation);

 private:
  // Closes the stock and hands back the end action that opens it again. Only for a motion that is sure to
  // end: an empty group of cards calls nothing back and would leave the stock closed.
  static std::function<void()> KeepStockClosedUntil(std::function<void()> animationEndAction);
  std::function<void()> HideCoachMarkBackgroundThen(std::function<void()> animationEndAction);
};

}  // namespace game
