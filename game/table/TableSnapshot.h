#pragma once

#include <string>
#include <vector>

#include "game/settings/DrawMode.h"
#include "game/settings/SavedGame.h"
#include "game/settings/TableSpotData.h"

namespace game {

class Deck;
class TableSpots;

// The table as a saved game keeps it, and the table put back from a saved game.
class TableSnapshot {
 public:
  // The stock, the waste, the piles and the foundations, in that order, each with its cards bottom first.
  static std::vector<TableSpotData> Take(const TableSpots& tableSpots);
  // Stores the table with the rest of the match as the saved game, and returns it as stored.
  static SavedGame Save(const TableSpots& tableSpots, DrawMode drawMode, bool vegasMode, int score,
                        int movements, std::string timeElapsed, int magicWandClicks, int gameSeed);
  // A pile's top card always lies face up once its motions end; a snapshot taken by an earlier version
  // while the uncovered card was still turning has it face down, and nothing would ever turn it. Turns every
  // such card face up in the snapshot and returns how many it turned.
  static int TurnUpCoveredPileTops(SavedGame& savedGame, const TableSpots& tableSpots);
  // Gathers the deck and puts every stored card on its spot, with its face and order, at once. A snapshot
  // this table cannot hold (a spot or card it does not have, a card placed twice or not at all, an order
  // out of place) is refused with its reason in the log, and the table is left as it was. Returns whether
  // the table was restored.
  static bool Restore(const SavedGame& savedGame, Deck& deck, TableSpots& tableSpots);
};

}  // namespace game
