// "PLAYER_MOVEMENTS" as a resumed match restores it, and then played backwards: the history of the stored
// match, and undos pressed on the table it was stored with.
//
// Input: the "SAVED_GAME" text, one NUL byte, the "PLAYER_MOVEMENTS" text. A history needs the table it
// belongs to, and the fuzzer is free to make the two disagree.

#include "game/table/GameHandler.h"
#include "tests/fuzz/support/FuzzTarget.h"
#include "tests/fuzz/support/InputText.h"
#include "tests/fuzz/support/MatchTable.h"

namespace {
constexpr int UNDOS = 2;
constexpr double SECONDS_PER_UNDO = 4.0;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::MatchTable& table = fuzz::MatchTable::Get();
  const auto [savedGame, playerMovements] = fuzz::SplitAtNul(fuzz::AsText(data, size));
  table.Store(savedGame, playerMovements);
  if (!table.ResumeStored()) return 0;
  for (int undo = 0; undo < UNDOS && table.SettleWithin(SECONDS_PER_UNDO); ++undo) {
    table.CheckCardsWhole();
    table.CheckStoredMatchIsTheTable();
    table.Handler().UseUndo();
  }
  table.SettleWithin(SECONDS_PER_UNDO);
  table.CheckCardsWhole();
  return 0;
}
