#include "tests/e2e/WindowMatch.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include "app/VelmoraApp.h"
#include "engine/core/Time.h"
#include "engine/render/Screenshot.h"
#include "engine/tween/TweenEngine.h"
#include "game/table/Card.h"
#include "game/table/Deck.h"
#include "game/table/GameHandler.h"
#include "game/table/Pile.h"
#include "game/table/Stock.h"
#include "game/table/Waste.h"

namespace e2e {

namespace {
constexpr int MOST_FRAMES_TO_REST = 3600;
// Longer than the card input's and interface's gates between two actions.
constexpr Uint32 GATE_INTERVAL_MS = 600;
}  // namespace

engine::Runtime::Options WindowOptions(const std::filesystem::path& preferencesFile) {
  engine::Runtime::Options options;
  options.mode = engine::Runtime::Mode::WINDOW;
  options.preferencesFile = preferencesFile;
  return options;
}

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

void WaitUntilAtRest(VelmoraApp& app) {
  for (int frame = 0; frame < MOST_FRAMES_TO_REST && !TableAtRest(app); ++frame) {
    app.GetRuntime().Frame(engine::Time::FRAME_SECONDS);
  }
  ASSERT_TRUE(TableAtRest(app)) << "the table did not come to rest";
  SDL_Delay(GATE_INTERVAL_MS);
  app.GetRuntime().AdvanceFrames(2);
}

void SaveScreenshot(VelmoraApp& app, const std::string& fileName) {
  const auto file = std::filesystem::path(VELMORA_SCREENSHOT_DIR) / fileName;
  ASSERT_TRUE(engine::Screenshot::Capture(app.GetRuntime().Device(), file)) << file;
}

}  // namespace e2e
