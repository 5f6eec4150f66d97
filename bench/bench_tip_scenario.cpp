// The first tips of a match on the headless runtime: the launch deal at rest, then the tip asked for three
// times, each followed until it has played out; the CPU time this thread spends in each of those frames.
// The first tip is the one a player feels if its art or objects are made on first use; max_us shows it.
// Build in Release; one iteration is one launch and its three tips.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "app/VelmoraApp.h"
#include "engine/core/Time.h"
#include "game/table/GameHandler.h"
#include "tests/scenario/AppOptions.h"
#include "tests/scenario/MainScreenEntry.h"
#include "tests/scenario/ScenarioMouse.h"
#include "tests/scenario/WinningLine.h"

namespace {

constexpr int TIPS = 3;
// Far beyond the few seconds a tip plays.
constexpr int LONGEST_TIP_FRAMES = 60 * 30;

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

// One launch and its tips; false, with the reason, when the table did not come to rest or a tip never ended.
bool AskForTips(std::vector<double>& frameMicros, double& firstTipMax, std::string& failure) {
  VelmoraApp app(scenario::HeadlessOptions());
  const scenario::WinningLineDeal deal(scenario::TheWinningLine());
  scenario::ScenarioMouse mouse(app);
  if (!scenario::PlayFromMainScreen(app)) {
    failure = "the deal did not come to rest";
    return false;
  }
  for (int tip = 0; tip < TIPS; ++tip) {
    bool over = false;
    double tipMax = 0;
    for (int frame = 0; frame < LONGEST_TIP_FRAMES && !over; ++frame) {
      const double start = ThreadCpuMicroseconds();
      // Asked inside the first frame, as the tip button asks for it.
      if (frame == 0) app.Match().UseTip([&over] { over = true; });
      app.GetRuntime().Frame(engine::Time::FRAME_SECONDS);
      frameMicros.push_back(ThreadCpuMicroseconds() - start);
      tipMax = std::max(tipMax, frameMicros.back());
    }
    if (!over) {
      failure = "tip " + std::to_string(tip + 1) + " never ended";
      return false;
    }
    if (tip == 0) firstTipMax = std::max(firstTipMax, tipMax);
    if (!mouse.WaitUntilAtRest()) {
      failure = "the table did not come to rest after tip " + std::to_string(tip + 1);
      return false;
    }
  }
  return true;
}

void BM_TipFrames(benchmark::State& state) {
  std::vector<double> frameMicros;
  double firstTipMax = 0;
  for (auto _ : state) {
    std::string failure;
    if (!AskForTips(frameMicros, firstTipMax, failure)) {
      state.SkipWithError(failure.c_str());
      return;
    }
  }
  std::sort(frameMicros.begin(), frameMicros.end());
  state.counters["median_us"] = Percentile(frameMicros, 0.5);
  state.counters["p99_us"] = Percentile(frameMicros, 0.99);
  state.counters["max_us"] = frameMicros.back();
  state.counters["first_tip_max_us"] = firstTipMax;
}
BENCHMARK(BM_TipFrames)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
