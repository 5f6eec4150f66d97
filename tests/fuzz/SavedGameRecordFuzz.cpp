// "SAVED_GAME" as Play reads it on the main screen and the match controller resumes it on the real table.

#include <string>

#include "game/settings/Preferences.h"
#include "game/table/GameHandler.h"
#include "tests/fuzz/support/FuzzCheck.h"
#include "tests/fuzz/support/FuzzTarget.h"
#include "tests/fuzz/support/InputText.h"
#include "tests/fuzz/support/MatchTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::MatchTable& table = fuzz::MatchTable::Get();
  const std::string text(fuzz::AsText(data, size));
  table.Store(text, {});
  if (!table.ResumeStored()) {
    // A match the game refuses stays stored as it was, for whoever wants to look at it.
    FUZZ_CHECK(table.Store().GetString(game::Preferences::SAVED_GAME) == text);
    return 0;
  }
  table.CheckCardsWhole();
  if (table.Handler().IsReadyForPlayerAction()) {
    table.CheckStoredMatchIsTheTable();
  } else {
    // A resumed table that is already won ends its match; that runs its course before the next input.
    table.SettleWithin(2.0);
  }
  return 0;
}
