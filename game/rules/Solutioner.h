#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "game/rules/CardMoveValidator.h"
#include "game/rules/PlayerMovementType.h"

namespace game {

class Card;
class Deck;
class TableSpot;
class TableSpots;

// Finds moves for the player: where a tapped card goes, which move a tip shows, which hidden card the magic
// wand plays, and when the match can be finished on its own. It never moves a card. Every search is greedy
// over the spots in table order, so the same table always gives the same answer.
class Solutioner : public engine::Component {
 public:
  // Set in the scene.
  Deck* deck = nullptr;
  TableSpots* tableSpots = nullptr;

  // The first spot, other than the card's own, that takes it: a pile card tries the foundations first, any
  // other card the piles first. nullptr when nothing takes it.
  TableSpot* FindValidMove(const Card& card, PlayerMovementType playerMovementType) const;
  // The cards of the suggested move, top card first, the card that leads the move last; empty when there is
  // no tip. tableSpotSolution receives the destination and means nothing when the result is empty.
  std::vector<Card*> FindTip(TableSpot*& tableSpotSolution) const;
  // The face-down pile card the wand plays; nullptr when none fits anywhere. tableSpotSolution receives its
  // destination and means nothing when the result is nullptr.
  Card* FindMagicMove(TableSpot*& tableSpotSolution) const;
  // One shot: the action runs at most once, the first time an attachment leaves the match finishable.
  void SetOnAutoCompleteAvailable(std::function<void()> action) {
    onAutoCompleteAvailable = std::move(action);
  }
  // Runs the one-shot action when the table is finishable now. Every attachment asks; the match controller
  // asks too once the table rests and after a resume, since a card that only turns face up after its
  // attachment (the last stock card drawn) or a resumed table never passes through an attachment that counts.
  void CheckAutoCompleteAvailability();

 protected:
  void OnFirstFrame() override;

 private:
  template <class SpotArray>
  TableSpot* TryValidMove(const Card& card, const SpotArray& spots,
                          PlayerMovementType playerMovementType) const;
  TableSpot* TryValidMoveOnPiles(const Card& card, PlayerMovementType playerMovementType) const;
  TableSpot* TryValidMoveOnFoundations(const Card& card, PlayerMovementType playerMovementType) const;
  bool IsAbleToAutoComplete(const Deck& deckToCheck) const;

  CardMoveValidator cardMoveValidator;
  std::function<void()> onAutoCompleteAvailable;
};

}  // namespace game
