// The game's resident memory through a whole match in a real window, beside the least an SDL2 + OpenGL
// program holds (trivial_gl). Software GL keeps textures in the process, so the figures include them. Each
// case runs in a fresh child process of this one: the game is launched, the deal comes to rest (after_deal),
// the tests' winning line is played to the won table and then the chosen celebration runs for ten seconds;
// the resident set is read at every frame (peak is the largest, through the match and the celebration) and
// the kernel's high-water mark at the end (hwm also covers the start-up). Build in Release and run under an
// X server, e.g.
//   xvfb-run -a -s "-screen 0 1080x2220x24" build/rel/bench/bench_rss_scenario
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/VelmoraApp.h"
#include "engine/core/Time.h"
#include "game/animation/EndGameAnimation.h"
#include "game/table/GameHandler.h"
#include "tests/scenario/AppOptions.h"
#include "tests/scenario/LineReferee.h"
#include "tests/scenario/MainScreenEntry.h"
#include "tests/scenario/ScenarioMouse.h"
#include "tests/scenario/WinningLine.h"

namespace {

constexpr int CELEBRATION_FRAMES = 600;

double StatusMegabytes(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string name;
  double kilobytes = 0;
  while (status >> name) {
    if (name == field) {
      status >> kilobytes;
      return kilobytes / 1024;
    }
  }
  return -1;
}

struct MatchMemory {
  double afterDeal = 0;
  double peak = 0;
  double highWater = 0;
  // 0 when the match went as the line says, else the stage that failed (1 deal, 2 a move, 3 the win).
  double failedStage = 0;
};

MatchMemory PlayAndCelebrate(int celebration, const std::filesystem::path& store) {
  MatchMemory memory;
  VelmoraApp app(scenario::WindowOptions(store));
  const auto sample = [&memory] { memory.peak = std::max(memory.peak, StatusMegabytes("VmRSS:")); };
  const scenario::WinningLine& line = scenario::TheWinningLine();
  const scenario::WinningLineDeal deal(line);
  scenario::LineReferee referee(app);
  scenario::ScenarioMouse mouse(app, [&app, &sample] {
    app.GetRuntime().Frame(engine::Time::FRAME_SECONDS);
    sample();
  });
  if (!scenario::PlayFromMainScreen(app, scenario::StoredMatchAnswer::RESUME,
                                    [&mouse] { mouse.StepFrame(); })) {
    memory.failedStage = 1;
    return memory;
  }
  memory.afterDeal = StatusMegabytes("VmRSS:");
  for (const scenario::Move& move : line.moves) {
    if (!mouse.Play(move)) {
      memory.failedStage = 2;
      return memory;
    }
  }
  auto* endGame = dynamic_cast<game::EndGameAnimation*>(app.Match().endGameAnimation);
  if (!referee.WinFaults().empty() || endGame == nullptr) {
    memory.failedStage = 3;
    return memory;
  }
  endGame->StartCelebration(celebration, *app.Table().deck, *app.Table().tableSpots);
  for (int frame = 0; frame < CELEBRATION_FRAMES; ++frame) mouse.StepFrame();
  memory.highWater = StatusMegabytes("VmHWM:");
  return memory;
}

// In a child, so that no earlier case's memory is counted and this process never starts SDL.
bool MeasureInChild(int celebration, MatchMemory& memory) {
  std::array<int, 2> pipeEnds{};
  if (pipe(pipeEnds.data()) != 0) return false;
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    // A device that opens everywhere, so the songs and effects are loaded as on a player's machine.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::filesystem::path store =
        std::filesystem::temp_directory_path() / ("velmora-rss-" + std::to_string(getpid()) + ".db");
    const MatchMemory measured = PlayAndCelebrate(celebration, store);
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(store.string() + suffix);
    const bool sent = write(pipeEnds[1], &measured, sizeof measured) == sizeof measured;
    _exit(sent ? 0 : 1);
  }
  close(pipeEnds[1]);
  const bool received = child > 0 && read(pipeEnds[0], &memory, sizeof memory) == sizeof memory;
  close(pipeEnds[0]);
  if (child > 0) waitpid(child, nullptr, 0);
  return received;
}

// The trivial program's resident set once its first frame is up.
double TrivialMegabytes() {
  std::FILE* output = popen(VELMORA_TRIVIAL_GL " --report-memory --exit", "r");
  if (output == nullptr) return -1;
  long rss = -1;
  long peak = -1;
  const int read = std::fscanf(output, "rss-kb %ld peak-kb %ld", &rss, &peak);
  pclose(output);
  return read == 2 ? static_cast<double>(rss) / 1024 : -1;
}

void BM_MatchMemory(benchmark::State& state) {
  if (std::getenv("DISPLAY") == nullptr && std::getenv("SDL_VIDEODRIVER") == nullptr) {
    state.SkipWithError("no X server: run under xvfb-run");
    return;
  }
  MatchMemory memory;
  double trivial = -1;
  for (auto _ : state) {
    trivial = TrivialMegabytes();
    if (!MeasureInChild(static_cast<int>(state.range(0)), memory)) {
      state.SkipWithError("the measuring process ended without its figures");
      return;
    }
    if (memory.failedStage != 0) {
      static constexpr const char* STAGES[] = {"", "the deal did not come to rest",
                                               "the table did not come to rest after a move of the line",
                                               "the line did not win"};
      state.SkipWithError(STAGES[static_cast<int>(memory.failedStage)]);
      return;
    }
  }
  state.counters["trivial_mb"] = trivial;
  state.counters["after_deal_mb"] = memory.afterDeal;
  state.counters["peak_mb"] = memory.peak;
  state.counters["hwm_mb"] = memory.highWater;
  state.counters["peak_above_trivial_mb"] = memory.peak - trivial;
}

}  // namespace

// 0 bounce, 1 burn, 2 explosion, 3 mill, 4 star figure.
BENCHMARK(BM_MatchMemory)
    ->ArgName("celebration")
    ->DenseRange(game::EndGameAnimation::CLASSIC_BOUNCE, game::EndGameAnimation::ZEMBRA)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
