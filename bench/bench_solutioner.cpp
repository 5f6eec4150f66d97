// The cost of the tip and magic-wand searches on a freshly dealt table of the real scene, built headless.
// The deal comes from a fixed seed, so every run searches the same table. Run with
// --benchmark_repetitions=5 --benchmark_report_aggregates_only=true and read the medians.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/platform/Runtime.h"
#include "game/rules/Solutioner.h"
#include "game/table/Card.h"
#include "game/table/Deck.h"
#include "game/table/TableSpot.h"
#include "scene/BuildTable.h"
#include "scene/DealFreshTable.h"

namespace {

constexpr int GAME_SEED = 20240611;
// The deal and the turning of the top cards take under three seconds.
constexpr int DEAL_FRAME_LIMIT = 60 * 10;

engine::Runtime::Options Headless() {
  engine::Runtime::Options options;
  options.mode = engine::Runtime::Mode::HEADLESS;
  return options;
}

class DealtTable {
 public:
  DealtTable() : runtime_(Headless()) {
    game::Deck::SetChoosenGameSeed(GAME_SEED);
    table_ = scene::BuildTable(runtime_.GetScene());
    runtime_.AdvanceFrames(1);
    bool dealt = false;
    scene::DealFreshTable(table_, [&dealt] { dealt = true; });
    for (int frame = 0; !dealt && frame < DEAL_FRAME_LIMIT; ++frame) runtime_.AdvanceFrames(1);
    if (!dealt) throw std::runtime_error("the deal did not finish");
    solutioner_ = runtime_.GetScene().Find("Solutioner")->Get<game::Solutioner>();
  }

  const game::Solutioner& Finder() const { return *solutioner_; }

 private:
  engine::Runtime runtime_;
  scene::TableHandles table_;
  game::Solutioner* solutioner_ = nullptr;
};

DealtTable& Table() {
  static DealtTable table;
  return table;
}

void BM_FindTip(benchmark::State& state) {
  const game::Solutioner& finder = Table().Finder();
  game::TableSpot* destination = nullptr;
  std::vector<game::Card*> tip;
  for (auto _ : state) {
    tip = finder.FindTip(destination);
    benchmark::DoNotOptimize(tip.data());
    benchmark::DoNotOptimize(destination);
  }
  state.counters["tipCards"] = static_cast<double>(tip.size());
}
BENCHMARK(BM_FindTip);

void BM_FindMagicMove(benchmark::State& state) {
  const game::Solutioner& finder = Table().Finder();
  game::TableSpot* destination = nullptr;
  const game::Card* card = nullptr;
  for (auto _ : state) {
    card = finder.FindMagicMove(destination);
    benchmark::DoNotOptimize(card);
    benchmark::DoNotOptimize(destination);
  }
  state.counters["found"] = card != nullptr ? 1.0 : 0.0;
}
BENCHMARK(BM_FindMagicMove);

}  // namespace
