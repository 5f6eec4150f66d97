/*
 * Decides from the live objects whether the card table has settled, and steps frames until it has.
 * The wait has two phases, one limited by a count of frames and one timed on a clock, and the rest
 * test is repeated after each, because the frames of the second phase may set something moving
 * again.
 */
#include "tests/scenario/TableRest.h"

#include <algorithm>

#include "app/VelmoraApp.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenEngine.h"
#include "game/input/InputChecker.h"
#include "game/table/Card.h"
#include "game/table/Deck.h"
#include "game/table/GameHandler.h"
#include "game/table/Pile.h"
#include "game/table/Stock.h"
#include "game/table/Waste.h"

namespace scenario {

namespace {
// At 1/60 s a frame this is 3600 / 60 = 60 seconds of game time.
constexpr int MOST_FRAMES_TO_REST = 3600;
// A little longer than the longer of the interface's and the table's least intervals between two inputs.
constexpr double GATE_WAIT_SECONDS =
    std::max(game::InputChecker::MINIMUM_UI_INPUT_INTERVAL, game::InputChecker::MINIMUM_GAME_INPUT_INTERVAL) +
    0.05;
}  // namespace

bool TableAtRest(VelmoraApp& app) {
  const scene::TableHandles& table = app.Table();
  if (!app.Match().IsReadyForPlayerAction() || table.deck->AreThereDettachedCards()) return false;
  if (!game::Stock::StockEnable() || !game::Waste::WasteEnable()) return false;
  for (game::Card* card : table.deck->GetAllCards()) {
    if (engine::TweenEngine::Current().IsTweening(&card->GetTransform())) return false;
  }
  for (game::Pile* pile : table.Piles()) {
    if (pile->GetTopCard() != nullptr && !pile->GetTopCard()->IsFacedUp()) return false;
  }
  return true;
}

bool WaitUntilAtRest(VelmoraApp& app, const std::function<void()>& stepFrame) {
  const auto step = [&] {
    if (stepFrame) {
      stepFrame();
    } else {
      app.GetRuntime().Frame(engine::Time::FRAME_SECONDS);
    }
  };
  for (int frame = 0; frame < MOST_FRAMES_TO_REST && !TableAtRest(app); ++frame) step();
  if (!TableAtRest(app)) return false;
  // The second phase counts no frames: how many it steps depends on how fast the steady clock runs
  // beside them.
  const double restedAt = engine::Time::Steady();
  while (engine::Time::Steady() - restedAt < GATE_WAIT_SECONDS) step();
  return TableAtRest(app);
}

}  // namespace scenario
