#pragma once

#include <string>
#include <vector>

#include "game/rules/PlayerMovementType.h"

namespace game {

class Card;
class TableSpot;

// One change of the table, as the movement history keeps it. The cards and spots are live references;
// their names are what gets stored, and a restored history finds the live objects again by those names.
class PlayerMovement {
 public:
  // A tip or an undo: a kind and nothing else.
  static PlayerMovement OfKind(PlayerMovementType playerMovementType);
  // Cards that went from one spot to another. needsFlip: the source was a pile whose new top card lay
  // face down, so the move uncovered a card that was then turned up.
  static PlayerMovement OfCards(std::vector<Card*> cards, TableSpot* oldTableSpot, TableSpot* newTableSpot,
                                PlayerMovementType playerMovementType, bool needsFlip);
  // The magic wand's one card, with the place it held in its old pile, so that an undo can put it back there.
  static PlayerMovement OfMagicWand(std::vector<Card*> cards, TableSpot* oldTableSpot,
                                    TableSpot* newTableSpot, int oldCardOrder);

  // The live references alone; the stored names stay as they were made.
  const std::vector<Card*>& GetCards() const { return cards; }
  void SetCards(std::vector<Card*> newCards) { cards = std::move(newCards); }
  TableSpot* GetOldTableSpot() const { return oldTableSpot; }
  void SetOldTableSpot(TableSpot* spot) { oldTableSpot = spot; }
  TableSpot* GetNewTableSpot() const { return newTableSpot; }
  void SetNewTableSpot(TableSpot* spot) { newTableSpot = spot; }

  // The stored fields, named as they are stored.
  std::vector<std::string> carsdName;
  std::string oldTableSpotName;
  std::string newTableSpotName;
  PlayerMovementType playerMovementType = PlayerMovementType::NONE;
  bool needsFlip = false;
  int oldCardOrder = 0;

 private:
  PlayerMovement(std::vector<Card*> cards, TableSpot* oldTableSpot, TableSpot* newTableSpot,
                 PlayerMovementType playerMovementType);

  std::vector<Card*> cards;
  TableSpot* oldTableSpot = nullptr;
  TableSpot* newTableSpot = nullptr;
};

}  // namespace game
