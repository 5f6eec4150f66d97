/*
 * On a key press, reads the table into a solver position, searches it and logs the verdict. Each
 * step that cannot go on logs its reason and returns, so a press never passes silently. The match
 * itself is only read, through const references.
 */
#include "app/SolverLineKey.h"

#include <SDL_keycode.h>

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/settings/Preferences.h"
#include "game/solver/TablePosition.h"
#include "game/table/GameHandler.h"

void SolverLineKey::OnFrame() {
  if (!engine::Input::Current().KeyDown(SDLK_F10)) return;
  // Cards on their way belong to no spot yet: the table would read as broken.
  if (!gameHandler_.IsReadyForPlayerAction()) {
    engine::Log::Info("Solver: the table is not at rest");
    return;
  }
  // Read gives an empty optional when the cards form no position it accepts, so the value is used
  // only after the check below.
  const std::optional<game::solver::SolverState> position = game::solver::TablePosition::Read(tableSpots_);
  if (!position) {
    engine::Log::Warning("Solver: the table breaks the rules and cannot be searched");
    return;
  }
  const game::DrawMode drawMode = game::Preferences::GetSavedDrawMode();
  // The search runs inside this frame, and the next frame waits until it returns.
  const game::solver::SolverResult result = game::solver::KlondikeSolver(drawMode).Solve(*position);
  const std::string searched = std::to_string(result.nodes) + " positions searched";
  switch (result.verdict) {
    case game::solver::SolverVerdict::WINNABLE:
      engine::Log::Info("Solver: winnable in " + std::to_string(result.line.size()) + " steps, draw " +
                        std::to_string(static_cast<int>(drawMode)) + ", " + searched);
      // Steps are numbered from 1 in the log: k = 0 prints as "1.".
      for (std::size_t k = 0; k < result.line.size(); ++k)
        engine::Log::Info("Solver: " + std::to_string(k + 1) + ". " + result.line[k].Describe());
      break;
    case game::solver::SolverVerdict::LOST:
      engine::Log::Info("Solver: no winning moves remain, " + searched);
      break;
    case game::solver::SolverVerdict::UNKNOWN:
      engine::Log::Info("Solver: undecided, " + searched + " without an answer");
      break;
  }
}
