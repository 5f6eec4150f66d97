#pragma once

namespace game {

class Deck;
class TableSpots;

// The celebrations that play over the table after a won match.
class IEndGameAnimation {
 public:
  virtual ~IEndGameAnimation() = default;

  virtual void StartRandomEndGameAnimation(Deck& deck, TableSpots& tableSpots) = 0;
  // Stops whatever still plays and puts the table's look back, before the next match.
  virtual void Clear() = 0;
};

}  // namespace game
