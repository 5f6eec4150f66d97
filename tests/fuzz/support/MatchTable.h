#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Runtime.h"
#include "engine/store/PreferenceStore.h"
#include "game/settings/SavedGame.h"
#include "scene/TableHandles.h"
#include "tests/fuzz/support/FuzzEnvironment.h"

namespace game {
class GameHandler;
}

namespace fuzz {

// The real table and match controller on the headless runtime, built once for the life of the process as
// the app builds them but without screens, with the first match dealt. Targets put their stored texts in its
// store and have the match controller resume them, as Play does on the main screen.
class MatchTable {
 public:
  static MatchTable& Get();

  game::GameHandler& Handler() { return *handler_; }
  const scene::TableHandles& Table() const { return table_; }
  // The store the game reads and writes now.
  engine::PreferenceStore& Store();

  // Puts both texts under their keys in a fresh store that lives in memory, so that no input inherits what
  // an earlier one stored or set aside; an empty history text leaves its key absent, as a first run has it.
  void Store(std::string_view savedGame, std::string_view playerMovements);
  // The stored match as Play reads it, resumed when the game accepts it. Returns whether it was.
  bool ResumeStored();
  // Runs frames until the table takes the player's actions again, at most about `seconds` of game time, and
  // at least one.
  bool SettleWithin(double seconds);

  // Aborts unless each of the 52 cards lies on exactly one spot, in the order it has there.
  void CheckCardsWhole() const;
  // Aborts unless the stored match is one the game resumes and equals the table. For a table at rest in
  // play.
  void CheckStoredMatchIsTheTable() const;

 private:
  MatchTable();

  engine::Runtime runtime_;
  std::optional<MemoryStore> inputStore_;
  scene::TableHandles table_;
  game::GameHandler* handler_ = nullptr;
};

}  // namespace fuzz
