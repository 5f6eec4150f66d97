#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

class Card;
class GameAnimation;
class Pile;
class PlayerMovement;
class Stock;
class TableSpot;
class Waste;

// Plays one recorded movement backwards: the cards go back to the spot they came from and lie there as
// they lay before, face down where they were face down. The motions run on after Play returns.
class PlayerMovementUndo {
 public:
  explicit PlayerMovementUndo(GameAnimation& gameAnimation) : gameAnimation(gameAnimation) {}

  // Why the movement cannot be played backwards (a kind this game never records, or less than its undo
  // needs: cards, spots of the right kind, a place in the pile), or nothing when it can.
  static std::optional<std::string> FindWhatIsMissing(const PlayerMovement& playerMovement);

  // Why the table does not lie as the movement left it (its cards are no longer on top of the spot they
  // reached), or nothing. Undo goes strictly backwards, so this holds for every history the game keeps
  // itself; a resumed history that lost a damaged record in its middle may not, and is better left
  // unplayed than allowed to pull cards out from under others. For a movement that has what it needs.
  static std::optional<std::string> FindTableMismatch(const PlayerMovement& playerMovement);

  // undoAnimationEnd runs once, when the last motion of the undo has ended: whoever closed the input for
  // the undo opens it there, and must not do so while cards are still on their way. It runs at once when
  // there is nothing to move back, or when the movement cannot be played (one warning in the log).
  void Play(const PlayerMovement& playerMovement, std::function<void()> undoAnimationEnd) const;

 private:
  void UndoPileMovement(const std::vector<Card*>& cards, TableSpot& oldTableSpot, TableSpot& newTableSpot,
                        bool needsFlip, std::function<void()> animationEndAction) const;
  void UndoCardsBoughtFromStock(const std::vector<Card*>& cards, Waste& waste, Stock& stock,
                                std::function<void()> undoAnimationEndAction) const;
  void UndoReplenish(Stock& stock, Waste& waste, std::function<void()> undoAnimationEndAction) const;
  void UndoMagicWand(Card& magicCard, int oldCardOrder, Pile& oldTableSpot,
                     std::function<void()> onComplete) const;
  // The cards after the first hang under it, so that the group travels as one.
  static void GroupCards(const std::vector<Card*>& cards);

  GameAnimation& gameAnimation;
};

}  // namespace game
