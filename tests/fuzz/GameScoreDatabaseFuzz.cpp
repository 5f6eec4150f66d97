// The point table as the score keeper reads it at start, then used through a whole match: every event the
// table prices, in both draw modes and with Vegas scoring, and the time bonus at the end of a short, a
// long and an endless match.

#include <limits>
#include <string>

#include "engine/core/Scene.h"
#include "engine/resources/MissingResource.h"
#include "game/scoring/GameScoreDatabase.h"
#include "game/scoring/GameScoreHandler.h"
#include "game/table/GameHandler.h"
#include "tests/fuzz/support/FuzzCheck.h"
#include "tests/fuzz/support/FuzzEnvironment.h"
#include "tests/fuzz/support/FuzzTarget.h"
#include "tests/fuzz/support/InputText.h"
#include "tests/fuzz/support/ScratchData.h"

namespace {

void PlayAMatch(game::GameScoreHandler& score) {
  score.OnVegasModeEnable();
  for (int card = 0; card < 52; ++card) {
    score.OnMoveCard();
    score.OnMoveCardToFoundation();
    score.OnPileCardReveal();
    score.OnPutWasteCardOnTable();
  }
  for (int use = 0; use < 8; ++use) {
    score.OnActivateTip();
    score.OnActivateUndo();
    score.OnActivateMagicWand();
    score.OnRemoveCardFromFoundation();
    score.OnReplenishStock(game::DrawMode::ONE);
    score.OnReplenishStock(game::DrawMode::THREE);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = (fuzz::QuietLog(), fuzz::UseScratchData({}), true);
  (void)ready;
  static engine::Scene scene;
  static game::GameScoreHandler& score =
      scene.CreateObject("GameScoreHandler").AddComponent<game::GameScoreHandler>();
  fuzz::PutResource(game::GameScoreDatabase::PATH, fuzz::AsText(data, size));
  game::GameScoreDatabase database;
  try {
    database = game::GameScoreDatabase::Load();
  } catch (const engine::MissingResource& missing) {
    FUZZ_CHECK(std::string(missing.what()).find(game::GameScoreDatabase::PATH) != std::string::npos);
    return 0;
  }
  score.Clear();
  score.SetGameScoreDatabase(database);
  // A resumed match may start anywhere the stored score is allowed to be.
  const int startingScores[] = {0, game::GameHandler::MAX_STORED_SCORE, -game::GameHandler::MAX_STORED_SCORE};
  score.SetCurrentScore(startingScores[size % 3]);
  PlayAMatch(score);
  for (int seconds : {0, 3600, std::numeric_limits<int>::max()}) (void)score.GetTotalScore(seconds);
  return 0;
}
