// The five celebrations of a won match on the headless runtime: the winning line is played to the won table,
// then one celebration is started on it and the CPU time this thread spends in each of the next 600 frames
// (10 s at 60 frames a second) is measured, from the frame that starts it. The burn runs 156 tweens and 52
// ember emitters, the explosion and the mill's wind 52 and 27 rigid bodies, the bounce its trails.
// Build in Release; one iteration plays the line and the ten seconds.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "app/VelmoraApp.h"
#include "engine/core/Time.h"
#include "game/animation/EndGameAnimation.h"
#include "game/screens/IGameScreenEvents.h"
#include "game/table/GameHandler.h"
#include "tests/scenario/AppOptions.h"
#include "tests/scenario/LineReferee.h"
#include "tests/scenario/MainScreenEntry.h"
#include "tests/scenario/ScenarioMouse.h"
#include "tests/scenario/WinningLine.h"

namespace {

constexpr int MEASURED_FRAMES = 600;

// Holds the won match's own hand-over, and with it the celebration the win would pick: the one measured is
// then the only one on the table.
class HeldEndOfMatch : public game::IGameScreenEvents {
 public:
  void ShowNoMoreTips() override {}
  void ShowNoMoreValidMovesMagicWand() override {}
  void ShowNoMoreMovementsToUndo() override {}
  void ShowAutoCompletePopup() override {}
  void OnEndGame(std::function<void()>, std::function<void()>) override {}
};

double ThreadCpuMicroseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// The sample at `fraction` of the way up the sorted samples, nearest rank.
double Percentile(const std::vector<double>& sorted, double fraction) {
  const auto rank = static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1) + 0.5);
  return sorted[rank];
}

// One launch, the line played to the win, then the celebration's ten seconds; false, with the reason, when
// the line did not win.
bool CelebrateAWin(int celebration, std::vector<double>& frameMicros, std::string& failure) {
  VelmoraApp app(scenario::HeadlessOptions());
  HeldEndOfMatch heldEndOfMatch;
  app.Match().gameScreenEvents = &heldEndOfMatch;
  const scenario::WinningLine& line = scenario::TheWinningLine();
  const scenario::WinningLineDeal deal(line);
  scenario::LineReferee referee(app);
  scenario::ScenarioMouse mouse(app);
  if (!scenario::PlayFromMainScreen(app, scenario::StoredMatchAnswer::RESUME,
                                    [&mouse] { mouse.StepFrame(); })) {
    failure = "the deal did not come to rest";
    return false;
  }
  for (const scenario::Move& move : line.moves) {
    if (!mouse.Play(move)) {
      failure = "the table did not come to rest after " + scenario::Describe(move);
      return false;
    }
  }
  const std::vector<std::string> faults = referee.WinFaults();
  if (!faults.empty()) {
    failure = "the line did not win: " + faults.front();
    return false;
  }
  auto* endGame = dynamic_cast<game::EndGameAnimation*>(app.Match().endGameAnimation);
  if (endGame == nullptr) {
    failure = "the match has no celebrations";
    return false;
  }
  endGame->StartCelebration(celebration, *app.Table().deck, *app.Table().tableSpots);
  for (int frame = 0; frame < MEASURED_FRAMES; ++frame) {
    const double start = ThreadCpuMicroseconds();
    app.GetRuntime().Frame(engine::Time::FRAME_SECONDS);
    frameMicros.push_back(ThreadCpuMicroseconds() - start);
  }
  return true;
}

void BM_CelebrationFrames(benchmark::State& state) {
  std::vector<double> frameMicros;
  for (auto _ : state) {
    std::string failure;
    if (!CelebrateAWin(static_cast<int>(state.range(0)), frameMicros, failure)) {
      state.SkipWithError(failure.c_str());
      return;
    }
  }
  std::sort(frameMicros.begin(), frameMicros.end());
  state.counters["median_us"] = Percentile(frameMicros, 0.5);
  state.counters["p99_us"] = Percentile(frameMicros, 0.99);
  state.counters["max_us"] = frameMicros.back();
}

}  // namespace

// 0 bounce, 1 burn, 2 explosion, 3 mill, 4 star figure.
BENCHMARK(BM_CelebrationFrames)
    ->ArgName("celebration")
    ->DenseRange(game::EndGameAnimation::CLASSIC_BOUNCE, game::EndGameAnimation::ZEMBRA)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
