// Proves the deals of a range of game seeds winnable or lost for one draw mode and writes the bank of the
// winnable ones. Deals whose search runs out of budget are left out, like lost ones: the bank holds only
// proved deals.
//
//   seedbank --draw 1|3 --first SEED --count N --budget NODES --threads T --out FILE

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "game/solver/KlondikeSolver.h"
#include "game/solver/SolverDeal.h"
#include "game/solver/WinnableSeedBank.h"

namespace {

// The default for out is empty and fails the check in ParseOptions, so --out must be given.
struct Options {
  int draw = 1;
  int first = 1;
  int count = 26000;
  long long budget = 50'000'000;
  int threads = 3;
  std::string out;
  std::string command;
};

// Reads strict name and value pairs, so a name left without a value fails, and a repeated option
// keeps its last value. Text that does not start with a number becomes 0, which the closing range
// check refuses for every numeric option.
bool ParseOptions(int argc, char** argv, Options& options) {
  options.command = "seedbank";
  for (int k = 1; k < argc; ++k) {
    const std::string_view name = argv[k];
    options.command += " " + std::string(name);
    if (k + 1 >= argc) return false;
    const std::string value = argv[++k];
    options.command += " " + value;
    if (name == "--draw") {
      options.draw = std::atoi(value.c_str());
    } else if (name == "--first") {
      options.first = std::atoi(value.c_str());
    } else if (name == "--count") {
      options.count = std::atoi(value.c_str());
    } else if (name == "--budget") {
      options.budget = std::atoll(value.c_str());
    } else if (name == "--threads") {
      options.threads = std::atoi(value.c_str());
    } else if (name == "--out") {
      options.out = value;
    } else {
      return false;
    }
  }
  return (options.draw == 1 || options.draw == 3) && options.first >= 1 && options.count > 0 &&
         options.budget > 0 && options.threads > 0 && !options.out.empty();
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::cerr << "usage: seedbank --draw 1|3 --first SEED --count N --budget NODES --threads T --out FILE\n";
    return 2;
  }
  using game::solver::SolverVerdict;
  const auto drawMode = static_cast<game::DrawMode>(options.draw);
  const auto started = std::chrono::steady_clock::now();

  // The deals come from the one shared generator, so they are made here, before the searches share out.
  std::vector<game::solver::SolverState> deals;
  deals.reserve(static_cast<std::size_t>(options.count));
  for (int k = 0; k < options.count; ++k)
    deals.push_back(game::solver::SolverDeal::FromSeed(options.first + k));

  // Sized before the threads start and never resized; each worker writes only the slots it has
  // claimed, so no lock is needed.
  std::vector<SolverVerdict> verdicts(deals.size(), SolverVerdict::UNKNOWN);
  std::atomic<std::size_t> nextDeal{0};
  std::atomic<std::size_t> done{0};
  std::vector<std::thread> workers;
  for (int t = 0; t < options.threads; ++t) {
    workers.emplace_back([&] {
      game::solver::KlondikeSolver solver(drawMode, static_cast<std::uint64_t>(options.budget));
      // The atomic increment hands each index to one worker, and a worker stops at its first index
      // past the end. With 10 deals and 3 threads, nextDeal finishes at 13.
      for (std::size_t k = nextDeal++; k < deals.size(); k = nextDeal++) {
        verdicts[k] = solver.Solve(deals[k]).verdict;
        if (++done % 1000 == 0) std::cerr << done << " / " << deals.size() << "\n";
      }
    });
  }
  // The verdicts may be read only after every join, which also keeps the locals that the workers
  // hold by reference alive long enough.
  for (std::thread& worker : workers) worker.join();

  // vector<bool> packs neighbouring entries into shared storage, so workers could not fill it
  // concurrently without a race; it is filled here on one thread.
  std::vector<bool> winnable(deals.size());
  int counts[3] = {0, 0, 0};
  for (std::size_t k = 0; k < verdicts.size(); ++k) {
    winnable[k] = verdicts[k] == SolverVerdict::WINNABLE;
    // The enumerator's value picks the slot, and the text below reads 0 as winnable, 1 as lost and
    // 2 as undecided, so the enum's order matters.
    ++counts[static_cast<int>(verdicts[k])];
  }
  const auto seconds =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started).count();
  // Entry k stands for seed first + k, the same order in which the deals were made.
  const game::solver::WinnableSeedBank bank(options.first, std::move(winnable));
  const std::vector<std::string> comments = {
      " Made by: " + options.command,
      " Draw " + std::to_string(options.draw) + ": of game seeds " + std::to_string(options.first) + " to " +
          std::to_string(options.first + options.count - 1) + ", " + std::to_string(counts[0]) +
          " proved winnable, " + std::to_string(counts[1]) + " proved lost, " + std::to_string(counts[2]) +
          " undecided within the budget; " + std::to_string(seconds) + " s on " +
          std::to_string(options.threads) + " threads.",
      " The format is described in game/solver/WinnableSeedBank.h.",
  };
  std::ofstream file(options.out, std::ios::binary);
  file << bank.Format(comments);
  // A failed open or write leaves the stream in a failed state, so this one test after the flush
  // covers opening, writing and flushing.
  if (!file.flush()) {
    std::cerr << "cannot write " << options.out << "\n";
    return 1;
  }
  std::cout << comments[1] << "\n";
  return 0;
}
