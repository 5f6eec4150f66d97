// The solver over many deals of our own shuffle, one after another on one core, with the budget the game
// uses. Times are the thread's own processor time, so that other work on the machine does not count. For each
// draw mode it prints the shares of winnable, lost and undecided deals with their 95 % intervals beside the
// published shares for this rule set, the time per deal (median, p99, max), nodes per second, the share
// decided within 100 ms and the peak memory. Seeds start at 1,000,001, away from the seeds the bank was built
// from. VELMORA_SOLVER_BENCH_DEALS sets how many deals (10,000 by default).
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "game/solver/KlondikeSolver.h"
#include "game/solver/SolverDeal.h"

namespace {

constexpr int FIRST_SEED = 1'000'001;
constexpr int DEFAULT_DEALS = 10'000;
constexpr double DECIDED_WITHIN_SECONDS = 0.1;

double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

int Deals() {
  const char* text = std::getenv("VELMORA_SOLVER_BENCH_DEALS");
  const int deals = text != nullptr ? std::atoi(text) : DEFAULT_DEALS;
  return deals > 0 ? deals : DEFAULT_DEALS;
}

// Wilson's score interval: sound near 0 % and 100 % too, where the undecided share lies.
void PrintShare(const char* name, int hits, int total, const char* published) {
  const double z = 1.959964;
  const double n = total;
  const double p = hits / n;
  const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
  const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
  std::printf("  %-10s %6d  %6.2f %%  [%6.2f, %6.2f]   published %s\n", name, hits, 100 * p,
              100 * (centre - half), 100 * (centre + half), published);
}

double Percentile(std::vector<double> sorted, double fraction) {
  const auto index = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(sorted.size()))) - 1;
  return sorted[std::min(index, sorted.size() - 1)];
}

void BM_SolveDeals(benchmark::State& state) {
  const auto drawMode = static_cast<game::DrawMode>(state.range(0));
  const int deals = Deals();
  for (auto _ : state) {
    game::solver::KlondikeSolver solver(drawMode);
    int verdicts[3] = {0, 0, 0};
    std::vector<double> seconds;
    std::uint64_t nodes = 0;
    double totalSeconds = 0;
    int decidedInTime = 0;
    for (int k = 0; k < deals; ++k) {
      const game::solver::SolverState deal = game::solver::SolverDeal::FromSeed(FIRST_SEED + k);
      const double started = ThreadSeconds();
      const game::solver::SolverResult result = solver.Solve(deal);
      const double took = ThreadSeconds() - started;
      ++verdicts[static_cast<int>(result.verdict)];
      nodes += result.nodes;
      totalSeconds += took;
      seconds.push_back(took);
      if (result.verdict != game::solver::SolverVerdict::UNKNOWN && took <= DECIDED_WITHIN_SECONDS)
        ++decidedInTime;
    }
    std::sort(seconds.begin(), seconds.end());
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const bool one = drawMode == game::DrawMode::ONE;
    std::printf("\nDraw %d, %d deals from seed %d, budget %llu nodes\n", static_cast<int>(drawMode), deals,
                FIRST_SEED,
                static_cast<unsigned long long>(game::solver::KlondikeSolver::DEFAULT_NODE_BUDGET));
    PrintShare("winnable", verdicts[0], deals, one ? "90.45 +- 0.09 %" : "81.94 +- 0.08 %");
    PrintShare("lost", verdicts[1], deals, one ? " 9.55 +- 0.09 %" : "18.06 +- 0.08 %");
    PrintShare("unknown", verdicts[2], deals, " 0 %");
    std::printf("  per deal: median %.2f ms, p99 %.1f ms, max %.0f ms; %.2f M nodes/s\n",
                1e3 * Percentile(seconds, 0.5), 1e3 * Percentile(seconds, 0.99), 1e3 * seconds.back(),
                static_cast<double>(nodes) / totalSeconds / 1e6);
    std::printf("  decided within 100 ms: %.2f %%; peak memory %.0f MB (position cache %.0f MB)\n",
                100.0 * decidedInTime / deals, static_cast<double>(usage.ru_maxrss) / 1024.0,
                static_cast<double>(solver.PeakCacheBytes()) / (1024.0 * 1024.0));
    state.counters["winnable_pct"] = 100.0 * verdicts[0] / deals;
    state.counters["unknown_pct"] = 100.0 * verdicts[2] / deals;
    state.counters["nodes_per_s"] = static_cast<double>(nodes) / totalSeconds;
    state.counters["decided_100ms_pct"] = 100.0 * decidedInTime / deals;
  }
}

BENCHMARK(BM_SolveDeals)->Arg(1)->Arg(3)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
