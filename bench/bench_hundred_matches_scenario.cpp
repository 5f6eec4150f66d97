// A hundred matches in a row on one headless app at 60 frames a second, each autoplayed along the solver's
// line from the deal to the win: draw one and draw three in turn, Vegas scoring on and off every other pair,
// each of the five celebrations in turn after a win, and the next match dealt from the end-of-match screen as
// a player deals it. It reports the CPU time this thread spends in each frame (p50, p99, the largest, and the
// frames over a 60 Hz frame's 16.7 ms) and the live heap blocks and bytes once each deal lies at rest, from
// the tenth match to the hundredth (the means of the first and last ten): pools, caches and leaks would all
// show there as growth. A match the
// solver cannot finish is abandoned for a new deal and counted. Build in Release; one iteration plays all.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "app/VelmoraApp.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/animation/EndGameAnimation.h"
#include "game/animation/IEndGameAnimation.h"
#include "game/screens/popups/PopupHandler.h"
#include "game/settings/Preferences.h"
#include "game/solver/KlondikeSolver.h"
#include "game/solver/SolverCard.h"
#include "game/solver/TablePosition.h"
#include "game/solver/WinnableSeedBank.h"
#include "game/table/Card.h"
#include "game/table/Deck.h"
#include "game/table/Foundation.h"
#include "game/table/GameHandler.h"
#include "game/table/Pile.h"
#include "game/table/TableSpots.h"
#include "tests/scenario/AppOptions.h"
#include "tests/scenario/ChosenGameSeed.h"
#include "tests/scenario/MainScreenEntry.h"
#include "tests/scenario/ScenarioMouse.h"
#include "tests/scenario/TableRest.h"
#include "tests/scenario/WinningLine.h"

namespace {

std::atomic<long long> liveBlocks{0};
std::atomic<long long> liveBytes{0};

}  // namespace

// Every block of the program's own heap is counted while it lives, the workers' included.
void* operator new(std::size_t size) {
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block == nullptr) throw std::bad_alloc();
  liveBlocks.fetch_add(1, std::memory_order_relaxed);
  liveBytes.fetch_add(static_cast<long long>(malloc_usable_size(block)), std::memory_order_relaxed);
  return block;
}
void operator delete(void* block) noexcept {
  if (block == nullptr) return;
  liveBlocks.fetch_sub(1, std::memory_order_relaxed);
  liveBytes.fetch_sub(static_cast<long long>(malloc_usable_size(block)), std::memory_order_relaxed);
  std::free(block);
}
void operator delete(void* block, std::size_t) noexcept { operator delete(block); }

namespace {

constexpr int MATCHES = 100;
// Memory is compared from here on: the first matches fill the caches and pools a long session keeps.
constexpr int FIRST_MEASURED_MATCH = 10;
constexpr double FRAME_BUDGET_MICROS = 1e6 / 60.0;
// Room for every frame's time before the first one, so that the benchmark's own samples never grow the heap
// it measures.
constexpr std::size_t MOST_FRAMES = 3'000'000;
// The heap is compared as the mean of ten deals at each end: what lives at one deal depends a little on
// what still plays over the table (embers, a score's balloon).
constexpr int SAMPLES_AT_EACH_END = 10;

double ThreadCpuMicroseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

double Percentile(const std::vector<double>& sorted, double fraction) {
  const auto rank = static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1) + 0.5);
  return sorted[rank];
}

// The win's celebration, one of the five in turn instead of the game's random pick, so that a hundred
// matches show each of them twenty times; it plays through the game's own celebration code.
class EveryCelebrationInTurn : public game::IEndGameAnimation {
 public:
  explicit EveryCelebrationInTurn(game::EndGameAnimation& celebrations) : celebrations_(celebrations) {}

  void StartRandomEndGameAnimation(game::Deck& deck, game::TableSpots& tableSpots) override {
    const int celebration = started_ % game::EndGameAnimation::CELEBRATION_COUNT;
    ++started_;
    ++shown_[static_cast<std::size_t>(celebration)];
    celebrations_.StartCelebration(celebration, deck, tableSpots);
  }
  void Clear() override { celebrations_.Clear(); }

  const std::array<int, game::EndGameAnimation::CELEBRATION_COUNT>& Shown() const { return shown_; }

 private:
  game::EndGameAnimation& celebrations_;
  int started_ = 0;
  std::array<int, game::EndGameAnimation::CELEBRATION_COUNT> shown_{};
};

struct Figures {
  std::vector<double> frameMicros;
  int won = 0;
  int abandoned = 0;
  // The live blocks and bytes at each deal from FIRST_MEASURED_MATCH on.
  std::vector<long long> blocks;
  std::vector<long long> bytes;
};

double MeanOf(const std::vector<long long>& samples, std::size_t from, std::size_t count) {
  double sum = 0;
  for (std::size_t k = from; k < from + count; ++k) sum += static_cast<double>(samples[k]);
  return sum / static_cast<double>(count);
}

bool AllCardsHome(VelmoraApp& app) {
  for (const game::Card* card : app.Table().deck->GetAllCards()) {
    if (dynamic_cast<const game::Foundation*>(card->GetTableSpot()) == nullptr) return false;
  }
  return true;
}

std::string SpotName(VelmoraApp& app, const game::solver::SolverSpot& spot) {
  const game::TableSpots& spots = *app.Table().tableSpots;
  switch (spot.kind) {
    case game::solver::SolverSpot::Kind::PILE:
      return spots.piles[static_cast<std::size_t>(spot.index)]->Object().Name();
    case game::solver::SolverSpot::Kind::FOUNDATION:
      return spots.foundations[static_cast<std::size_t>(spot.index)]->Object().Name();
    default:
      return {};
  }
}

class HundredMatches {
 public:
  HundredMatches() : celebrations_(GameCelebrations()), mouse_(app_, [this] { TimedFrame(); }) {
    app_.Match().endGameAnimation = &celebrations_;
  }

  // False, with the reason, when a match could not be dealt or did not close.
  bool Play(Figures& figures, std::string& failure) {
    figures_ = &figures;
    figures.frameMicros.reserve(MOST_FRAMES);
    figures.blocks.reserve(MATCHES);
    figures.bytes.reserve(MATCHES);
    for (int match = 0; match < MATCHES; ++match) {
      const game::DrawMode drawMode = match % 2 == 0 ? game::DrawMode::ONE : game::DrawMode::THREE;
      game::Preferences::SaveDrawMode(drawMode);
      game::Preferences::SaveVegasMode(match / 2 % 2 == 1);
      if (!Deal(match, drawMode)) {
        failure = "match " + std::to_string(match + 1) + " was not dealt";
        return false;
      }
      Sample(match);
      if (!PlayToTheEnd(drawMode)) {
        failure = "match " + std::to_string(match + 1) + " (seed " + std::to_string(game::Deck::GameSeed()) +
                  ") did not close: " + failure_;
        return false;
      }
    }
    return true;
  }

  const std::array<int, game::EndGameAnimation::CELEBRATION_COUNT>& CelebrationsShown() const {
    return celebrations_.Shown();
  }

 private:
  game::EndGameAnimation& GameCelebrations() {
    return *dynamic_cast<game::EndGameAnimation*>(app_.Match().endGameAnimation);
  }

  void TimedFrame() {
    const double start = ThreadCpuMicroseconds();
    app_.GetRuntime().Frame(engine::Time::FRAME_SECONDS);
    figures_->frameMicros.push_back(ThreadCpuMicroseconds() - start);
  }

  // A winnable deal of the draw mode's bank: from the main screen the first time, then from the
  // end-of-match screen after a win, or by a new game after an abandoned match.
  bool Deal(int match, game::DrawMode drawMode) {
    const game::solver::WinnableSeedBank& bank = drawMode == game::DrawMode::ONE ? drawOne_ : drawThree_;
    const std::vector<int>& seeds = bank.Seeds();
    const scenario::ChosenGameSeed seed(
        seeds.empty() ? 0 : seeds[static_cast<std::size_t>(match / 2) % seeds.size()]);
    if (match == 0)
      return scenario::PlayFromMainScreen(app_, scenario::StoredMatchAnswer::NEW_MATCH,
                                          [this] { TimedFrame(); });
    if (lastWon_) return mouse_.DealFromEndGameScreen();
    app_.Match().NewGame();
    return mouse_.WaitUntilAtRest();
  }

  void Sample(int match) {
    if (match + 1 < FIRST_MEASURED_MATCH) return;
    figures_->blocks.push_back(liveBlocks.load());
    figures_->bytes.push_back(liveBytes.load());
  }

  // The solver's line from the dealt table, played with the mouse; the auto-complete offer is taken when it
  // comes. A deal the solver cannot finish is abandoned.
  bool PlayToTheEnd(game::DrawMode drawMode) {
    lastWon_ = false;
    const std::optional<game::solver::SolverState> position =
        game::solver::TablePosition::Read(*app_.Table().tableSpots);
    if (!position) return Fail("the dealt table cannot be read");
    const game::solver::SolverResult result = game::solver::KlondikeSolver(drawMode).Solve(*position);
    if (result.verdict != game::solver::SolverVerdict::WINNABLE) {
      ++figures_->abandoned;
      return true;
    }
    for (const game::solver::SolverStep& step : result.line) {
      if (app_.Popups().handler->IsPopupVisible()) break;
      const std::string card = game::solver::CardLabel(step.card);
      const std::string to = SpotName(app_, step.to);
      const scenario::Move move = step.kind == game::solver::SolverStep::Kind::MOVE
                                      ? scenario::Move{scenario::Step::DRAG, card.c_str(), to.c_str()}
                                      : scenario::Move{scenario::Step::DRAW, nullptr, nullptr};
      if (!mouse_.Play(move)) return Fail("the table did not rest after " + step.Describe());
      if (AllCardsHome(app_)) break;
    }
    if (!AllCardsHome(app_) && !mouse_.Play(scenario::Move{scenario::Step::AUTO_COMPLETE, nullptr, nullptr}))
      return Fail("the auto-complete did not finish the match");
    if (!mouse_.WaitForEndGameScreen()) return Fail("the end-of-match screen did not come in");
    lastWon_ = true;
    ++figures_->won;
    return true;
  }

  bool Fail(std::string reason) {
    failure_ = std::move(reason);
    return false;
  }

  VelmoraApp app_{scenario::HeadlessOptions()};
  EveryCelebrationInTurn celebrations_;
  scenario::ScenarioMouse mouse_;
  game::solver::WinnableSeedBank drawOne_ = game::solver::WinnableSeedBank::Load(game::DrawMode::ONE);
  game::solver::WinnableSeedBank drawThree_ = game::solver::WinnableSeedBank::Load(game::DrawMode::THREE);
  Figures* figures_ = nullptr;
  bool lastWon_ = false;
  std::string failure_;
};

void BM_HundredMatches(benchmark::State& state) {
  Figures figures;
  std::array<int, game::EndGameAnimation::CELEBRATION_COUNT> shown{};
  for (auto _ : state) {
    figures = {};
    HundredMatches matches;
    std::string failure;
    if (!matches.Play(figures, failure)) {
      state.SkipWithError(failure.c_str());
      return;
    }
    shown = matches.CelebrationsShown();
  }
  std::vector<double>& frames = figures.frameMicros;
  std::sort(frames.begin(), frames.end());
  state.counters["frames"] = static_cast<double>(frames.size());
  state.counters["p50_us"] = Percentile(frames, 0.50);
  state.counters["p99_us"] = Percentile(frames, 0.99);
  state.counters["max_us"] = frames.back();
  state.counters["frames_over_16_7ms"] =
      static_cast<double>(frames.end() - std::upper_bound(frames.begin(), frames.end(), FRAME_BUDGET_MICROS));
  state.counters["won"] = figures.won;
  state.counters["abandoned"] = figures.abandoned;
  const std::size_t last = figures.blocks.size() - SAMPLES_AT_EACH_END;
  state.counters["blocks_m10_19"] = MeanOf(figures.blocks, 0, SAMPLES_AT_EACH_END);
  state.counters["blocks_m91_100"] = MeanOf(figures.blocks, last, SAMPLES_AT_EACH_END);
  state.counters["blocks_most"] =
      static_cast<double>(*std::max_element(figures.blocks.begin(), figures.blocks.end()));
  state.counters["kB_m10_19"] = MeanOf(figures.bytes, 0, SAMPLES_AT_EACH_END) / 1024.0;
  state.counters["kB_m91_100"] = MeanOf(figures.bytes, last, SAMPLES_AT_EACH_END) / 1024.0;
  for (int celebration = 0; celebration < game::EndGameAnimation::CELEBRATION_COUNT; ++celebration)
    state.counters["celebration" + std::to_string(celebration)] =
        shown[static_cast<std::size_t>(celebration)];
}

}  // namespace

BENCHMARK(BM_HundredMatches)->Unit(benchmark::kSecond)->Iterations(1);
