#pragma once

#include "game/rules/PlayerMovementType.h"

namespace game {

class Card;
class TableSpot;

// The rules of the table: which card the player may pick up, where it may go, and whether a legal move gets
// the match anywhere. It keeps nothing between calls and reads the table as it is at the moment, so the
// card input and the move finder can each hold their own and always agree.
class CardMoveValidator {
 public:
  bool IsValidDrag(const Card& card) const;
  // Whether the spot may light up under a dragged card at all; the drop itself is judged by IsValidMove.
  bool IsPossibleMove(const TableSpot* destinationTableSpot) const;
  // The card together with what it carries. For a TIP the card rests in its pile, carrying nothing, so the
  // cards above it are counted as the ones it would take along.
  bool IsValidMove(const Card& card, const TableSpot* destinationTableSpot,
                   PlayerMovementType playerMovementType) const;
  // Meant for a resting card and a destination that IsValidMove has already accepted.
  bool IsScoringMove(const Card& card, const TableSpot* destinationTableSpot) const;
};

}  // namespace game
