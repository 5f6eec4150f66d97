// The whole app on the headless runtime, played by the scenario mouse along the winning line at 60 frames a
// second from launch to the win: the CPU time this thread spends in each frame. The median is the cost of a
// quiet frame; p99 and max are the frames a player would feel (the deal, the flights, the auto-complete).
// Build in Release; one iteration plays the whole line.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "app/VelmoraApp.h"
#include "engine/core/Time.h"
#include "tests/scenario/AppOptions.h"
#include "tests/scenario/LineReferee.h"
#include "tests/scenario/MainScreenEntry.h"
#include "tests/scenario/ScenarioMouse.h"
#include "tests/scenario/WinningLine.h"

namespace {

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

// One launch of the app and the line played to the win; false, with the reason, when the line did not win.
bool PlayTheLine(std::vector<double>& frameMicros, std::string& failure) {
  VelmoraApp app(scenario::HeadlessOptions());
  const scenario::WinningLine& line = scenario::TheWinningLine();
  const scenario::WinningLineDeal deal(line);
  scenario::LineReferee referee(app);
  scenario::ScenarioMouse mouse(app, [&app, &frameMicros] {
    const double start = ThreadCpuMicroseconds();
    app.GetRuntime().Frame(engine::Time::FRAME_SECONDS);
    frameMicros.push_back(ThreadCpuMicroseconds() - start);
  });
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
  return true;
}

void BM_WinningLineFrames(benchmark::State& state) {
  std::vector<double> frameMicros;
  std::size_t framesPerLine = 0;
  for (auto _ : state) {
    const std::size_t before = frameMicros.size();
    std::string failure;
    if (!PlayTheLine(frameMicros, failure)) {
      state.SkipWithError(failure.c_str());
      return;
    }
    framesPerLine = frameMicros.size() - before;
  }
  std::sort(frameMicros.begin(), frameMicros.end());
  state.counters["frames"] = static_cast<double>(framesPerLine);
  state.counters["median_us"] = Percentile(frameMicros, 0.5);
  state.counters["p99_us"] = Percentile(frameMicros, 0.99);
  state.counters["max_us"] = frameMicros.back();
}
BENCHMARK(BM_WinningLineFrames)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
