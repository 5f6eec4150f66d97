#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "game/settings/TableSpotData.h"
#include "tests/scenario/WinningLine.h"

class VelmoraApp;

namespace scenario {

class ScenarioMouse;

// Judges a line as the mouse plays it. After each move: the moved card lies where the move says, an illegal
// drop left the table exactly as it was, an undo put it back exactly as it was before the move it undoes
// (every card on its spot, at its order, face and place), the table holds and, until the match is won, its
// stored snapshot equals it. The same judgment serves the headless and the window tests.
class LineReferee {
 public:
  // Make it before the line's first move: it counts the victories the store held before.
  explicit LineReferee(VelmoraApp& app);

  // Plays the move with the mouse and returns its faults, one line each; empty when the move did what the
  // line says.
  std::vector<std::string> Play(ScenarioMouse& mouse, const Move& move);

  // What a won match lacks: a card off the foundations, the victory not counted, the match still stored. Ask
  // it once the line's last move is played.
  std::vector<std::string> WinFaults() const;

 private:
  // What an undo or a refused drop must bring back.
  struct TableState {
    std::vector<game::TableSpotData> spots;
    // Each card's world position, in the deck's order.
    std::vector<glm::vec3> places;
  };

  TableState Take() const;
  void FindMoveFaults(const Move& move, const TableState& before, std::vector<std::string>& faults) const;
  void FindCardFaults(const Move& move, std::vector<std::string>& faults) const;
  void FindStateDifferences(const TableState& expected, const std::string& what,
                            std::vector<std::string>& faults) const;

  VelmoraApp& app_;
  int victoriesBefore_;
  // The table before the last move that the history records, for the undo that may follow it.
  std::optional<TableState> beforeLastRecordedMove_;
};

}  // namespace scenario
