#pragma once

#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "game/table/MovableSpot.h"
#include "game/table/WasteReorganizationParams.h"

namespace game {

// The cards drawn from the stock, face up. Only the top three show, fanned out sideways towards the middle
// of the table; the cards under them lie stacked under the first of the three.
class Waste : public MovableSpot {
 public:
  static constexpr int MAX_VISIBLE_WASTE_CARDS = 3;
  static constexpr float WASTE_CARD_SPACEMENT = 0.6f;

  // The signed step from one fan slot to the next: the fan opens towards the middle of the table on
  // either side.
  static float WasteCardSpacement();
  // Shared by the whole program; closed while the fan slides, so that no draw or drag starts from a fan
  // whose cards are still on their way.
  static bool WasteEnable();
  static void SetWasteEnable(bool enable);

  void AddCardOnWaste(Card& card);
  // Every card at once at its fan slot; each keeps its depth.
  void ReorganizeCards();
  // The fan slot, from 0 at the spot, of the card at `index` (from 0 at the bottom) of a waste of
  // `totalCards` cards.
  static int GetFanSlot(int index, int totalCards);
  // Where that card lies, at the spot's own depth.
  glm::vec3 GetFanPosition(int index, int totalCards) const;
  // The slot the next card takes.
  glm::vec3 GetAttachingCardPosition() const override;
  // The slot beside the card at `order`, counted from 1 at the bottom; the spot itself when there is none.
  glm::vec3 GetCardPosition(int order) const override;
  // The fan cards that must slide, topmost first, when `totalChangedCards` cards arrive (isInput) or have
  // left.
  std::vector<Card*> GetReorganizingCards(int totalChangedCards, bool isInput) const;
  // A fan request for `totalChangedCards` cards arriving (isInput) or having left, taken from the waste as
  // it is now.
  WasteReorganizationParams MakeReorganizationParams(int totalChangedCards, bool isInput,
                                                     std::function<void()> animationEndAction) const;

  // The card has landed elsewhere: the hidden card under the fan slides out, so that three show again, and
  // the new spot's save waits for it.
  void OnCardMoveToOtherSpot(Card& card, TableSpot& newTableSpot, PlayerMovementType playerMovementType,
                             int oldCardOrder, std::function<void()> animationEndAction) override;
  // An undo is about to bring a card back here; the fan makes room for it before the card is aimed.
  virtual void OnMovementUndo();
  void OnSpotOrientationChange() override { ReorganizeCards(); }
};

}  // namespace game
