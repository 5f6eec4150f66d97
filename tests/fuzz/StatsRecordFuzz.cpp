// "STATS" as the statistics screen and the end of a won match read it: the stored text, then a victory
// counted on top of whatever it held.

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Json.h"
#include "game/scoring/StatsHandler.h"
#include "game/settings/Preferences.h"
#include "game/table/GameHandler.h"
#include "game/table/MatchResults.h"
#include "tests/fuzz/support/FuzzCheck.h"
#include "tests/fuzz/support/FuzzEnvironment.h"
#include "tests/fuzz/support/FuzzTarget.h"
#include "tests/fuzz/support/InputText.h"

namespace {

// Wins as the match end reports them, at the edges a resumed match can reach.
game::MatchResults Win(int score, int bonus, int movements, const char* time) {
  game::MatchResults results;
  results.CurrentScore = score;
  results.TimeBasedBonus = bonus;
  results.CurrentMovements = movements;
  results.CurrentTime = time;
  return results;
}

const std::array<game::MatchResults, 3> WINS = {
    Win(120, 480, 97, "04:12"),
    Win(game::GameHandler::MAX_STORED_SCORE, 600, game::GameHandler::MAX_STORED_MOVEMENTS, "23:59:59"),
    Win(-game::GameHandler::MAX_STORED_SCORE, 0, 0, "00:00"),
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (fuzz::QuietLog(), true);
  (void)quiet;
  const std::string text(fuzz::AsText(data, size));
  fuzz::MemoryStore store;
  store.Get().SetString(game::Preferences::STATS, text);

  const game::Stats stats = game::StatsHandler::GetStats();
  (void)stats.ToString();
  // Reading never replaces what was stored, damaged or not.
  FUZZ_CHECK(store.Get().GetString(game::Preferences::STATS) == text);

  const game::MatchResults& win = WINS[size % WINS.size()];
  game::StatsHandler::SaveVictory(win);
  const game::Stats counted = game::StatsHandler::GetStats();
  // What a victory stores is a whole record again, one victory further, whatever it was counted on.
  FUZZ_CHECK(engine::Json::Write(counted) == store.Get().GetString(game::Preferences::STATS));
  const std::int64_t oneMore = stats.Victories < 0 ? 1 : std::int64_t{stats.Victories} + 1;
  FUZZ_CHECK(counted.Victories == std::min<std::int64_t>(oneMore, std::numeric_limits<int>::max()));
  return 0;
}
