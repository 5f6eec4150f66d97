#pragma once

#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "game/settings/SavedGame.h"

namespace game {

// Decides whether a stored snapshot can be put back on the table. Resuming looks every card and spot up by
// name and trusts the stored orders, so a snapshot naming anything the table does not have, or placing a
// card twice or not at all, would leave the table broken; such a snapshot is better treated as no match.
class SavedGameValidator {
 public:
  // The spot names belong to the scene; the card labels are the deck's, whose size is the number of cards
  // a snapshot must place.
  SavedGameValidator(std::span<const std::string> spotNames, std::span<const std::string> cardLabels);

  // Why the snapshot cannot be restored, or nothing when it can.
  std::optional<std::string> FindProblem(const SavedGame& savedGame) const;

 private:
  using NameSet = std::set<std::string, std::less<>>;

  std::optional<std::string> FindTableProblem(const std::vector<TableSpotData>& spots) const;
  std::optional<std::string> FindSpotProblem(const TableSpotData& spot, const std::string& path,
                                             NameSet& placedCards) const;

  NameSet spotNames_;
  NameSet cardLabels_;
};

}  // namespace game
