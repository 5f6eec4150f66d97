// What the game costs while the player does nothing: the real app in a real window, in a child process,
// brings its launch deal to rest and then runs its own frame loop untouched; the CPU time of the whole
// child (every thread: ours, the GL driver's, the mixer's) over ten seconds, read from /proc, as a share of
// one core. With the animated deep-space sky as well, which keeps drawing at its own low rate.
// Needs an X server: xvfb-run -a -s "-screen 0 1920x1080x24" bench/bench_idle_scenario
#include <benchmark/benchmark.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <SDL.h>

#include "app/VelmoraApp.h"
#include "game/settings/BackgroundType.h"
#include "game/settings/ConfigurationHandler.h"
#include "tests/scenario/AppOptions.h"
#include "tests/scenario/MainScreenEntry.h"
#include "tests/scenario/ScenarioMouse.h"
#include "tests/support/TemporaryFolder.h"

namespace {

constexpr double MEASURED_SECONDS = 10;
// After the deal is at rest: the last frames of the settling, and whatever the loop does on its way to sleep.
constexpr double SETTLE_SECONDS = 1;
constexpr int READY_TIMEOUT_MS = 120000;
constexpr int EXIT_TIMEOUT_MS = 10000;

enum class Look { MAIN_SCREEN, DEFAULT_TABLE, DEEP_SPACE_SKY };

// In the child: the app as the executable runs it, left alone on the main screen, or once the deal Play
// makes is at rest. Writes one
// byte to `ready` ('r', or 'x' when the deal never came to rest) before handing over to the frame loop.
[[noreturn]] void RunTheAppAlone(int ready, Look look) {
  int status = 0;
  {
    const engine::TemporaryFolder folder;
    VelmoraApp app(scenario::WindowOptions(folder.Path() / "preferences.db"));
    if (look == Look::DEEP_SPACE_SKY)
      app.Table().configurationHandler->ApplyBackground(game::BackgroundType::ANIMATED_DEEP_SPACE);
    const bool settled =
        look == Look::MAIN_SCREEN ? scenario::WaitForMainScreen(app) : scenario::PlayFromMainScreen(app);
    const char state = settled ? 'r' : 'x';
    if (write(ready, &state, 1) != 1 || state != 'r') status = 1;
    if (status == 0) app.Run();
  }
  SDL_Quit();
  _exit(status);
}

// User and system time of every thread of the process so far, in seconds.
double ProcessCpuSeconds(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // Fields after the command name, which is in parentheses and may itself hold spaces.
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  long ticks = 0;
  // State is field 3 of the file; user and system time are fields 14 and 15.
  for (int index = 3; index <= 15 && fields >> field; ++index) {
    if (index >= 14) ticks += std::stol(field);
  }
  return static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

bool ExitsWithin(pid_t pid, int milliseconds) {
  for (int waited = 0; waited < milliseconds; waited += 50) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

void BM_IdleCpu(benchmark::State& state, Look look) {
  if (std::getenv("DISPLAY") == nullptr) {
    state.SkipWithError("needs an X server (run it under xvfb-run)");
    return;
  }
  for (auto _ : state) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
      state.SkipWithError("no pipe to the child");
      return;
    }
    const pid_t child = fork();
    if (child == 0) {
      close(pipeEnds[0]);
      RunTheAppAlone(pipeEnds[1], look);
    }
    close(pipeEnds[1]);
    pollfd readyEnd{pipeEnds[0], POLLIN, 0};
    char ready = 0;
    const bool heard = poll(&readyEnd, 1, READY_TIMEOUT_MS) == 1 && read(pipeEnds[0], &ready, 1) == 1;
    close(pipeEnds[0]);
    if (!heard || ready != 'r') {
      kill(child, SIGKILL);
      waitpid(child, nullptr, 0);
      state.SkipWithError(heard ? "the launch deal did not come to rest" : "the app did not start");
      return;
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(SETTLE_SECONDS));
    const double before = ProcessCpuSeconds(child);
    std::this_thread::sleep_for(std::chrono::duration<double>(MEASURED_SECONDS));
    const double after = ProcessCpuSeconds(child);
    // The app quits by its own road on SIGTERM, as from the window's close button.
    kill(child, SIGTERM);
    if (!ExitsWithin(child, EXIT_TIMEOUT_MS)) {
      kill(child, SIGKILL);
      waitpid(child, nullptr, 0);
      state.SkipWithError("the app did not quit on SIGTERM");
      return;
    }
    state.counters["cpu_percent_of_one_core"] = 100.0 * (after - before) / MEASURED_SECONDS;
  }
}

BENCHMARK_CAPTURE(BM_IdleCpu, main_screen, Look::MAIN_SCREEN)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_IdleCpu, table, Look::DEFAULT_TABLE)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_IdleCpu, deep_space_sky, Look::DEEP_SPACE_SKY)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
