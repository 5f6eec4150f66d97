// Cold start of the game beside the least an SDL2 + OpenGL program does (trivial_gl), under the same X
// server: each launches as a new process and reports, through the start-up marks (engine/platform/
// StartupMarks.h), when its first frame was on the screen and when it first read input after that, counted
// from the moment before the launch. Every launch of the game gets a fresh home folder, so it starts as on a
// player's first day: no stored match, a new deal. Build in Release and run under an X server, e.g.
//   xvfb-run -a -s "-screen 0 1080x2220x24" build/rel/bench/bench_startup
// The counters are medians over the iterations; the ratios are the game's over the trivial program's.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/StartupMarks.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto LONGEST_START = std::chrono::seconds(60);

struct StartTimes {
  double firstFrameMs = 0;
  double inputMs = 0;
};

struct Launch {
  pid_t pid = -1;
  Clock::time_point started;
};

std::filesystem::path FreshFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "velmora-startup-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return {};
  return pattern;
}

Launch Start(const char* program, const std::filesystem::path& home) {
  const std::string marks = (home / "marks.txt").string();
  const std::string share = (home / "share").string();
  Launch launch;
  launch.started = Clock::now();
  launch.pid = fork();
  if (launch.pid == 0) {
    setenv(engine::StartupMarks::VARIABLE, marks.c_str(), 1);
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_DATA_HOME", share.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    // A device that opens everywhere, so the game does all its sound work without a sound card.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  return launch;
}

std::optional<long long> MarkIn(const std::filesystem::path& file, const std::string& moment) {
  std::ifstream in(file);
  std::string name;
  long long nanoseconds = 0;
  while (in >> name >> nanoseconds) {
    if (name == moment) return nanoseconds;
  }
  return std::nullopt;
}

void Stop(pid_t pid) {
  kill(pid, SIGTERM);
  for (int wait = 0; wait < 500; ++wait) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

// Both moments of one launch; nothing when the program ended or took too long to show them.
std::optional<StartTimes> TimeOneStart(const char* program) {
  const std::filesystem::path home = FreshFolder();
  if (home.empty()) return std::nullopt;
  const Launch launch = Start(program, home);
  if (launch.pid < 0) return std::nullopt;
  const auto sinceStart = [&launch](long long nanoseconds) {
    const Clock::time_point at{
        std::chrono::duration_cast<Clock::duration>(std::chrono::nanoseconds(nanoseconds))};
    return std::chrono::duration<double, std::milli>(at - launch.started).count();
  };
  std::optional<StartTimes> times;
  while (Clock::now() - launch.started < LONGEST_START) {
    const std::optional<long long> frame = MarkIn(home / "marks.txt", engine::StartupMarks::FIRST_FRAME);
    const std::optional<long long> input = MarkIn(home / "marks.txt", engine::StartupMarks::INPUT);
    if (frame && input) {
      times = StartTimes{sinceStart(*frame), sinceStart(*input)};
      break;
    }
    if (waitpid(launch.pid, nullptr, WNOHANG) == launch.pid) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  Stop(launch.pid);
  std::error_code ignored;
  std::filesystem::remove_all(home, ignored);
  return times;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void BM_ColdStart(benchmark::State& state) {
  if (std::getenv("DISPLAY") == nullptr) {
    state.SkipWithError("no X server: run under xvfb-run");
    return;
  }
  std::vector<double> trivialFrame, trivialInput, gameFrame, gameInput;
  for (auto _ : state) {
    // One after the other in each round, so a slow moment of the machine weighs on both alike.
    const std::optional<StartTimes> trivial = TimeOneStart(VELMORA_TRIVIAL_GL);
    const std::optional<StartTimes> game = TimeOneStart(VELMORA_GAME_EXECUTABLE);
    if (!trivial || !game) {
      state.SkipWithError(!trivial ? "trivial_gl showed no first frame and input"
                                   : "the game showed no first frame and input");
      return;
    }
    trivialFrame.push_back(trivial->firstFrameMs);
    trivialInput.push_back(trivial->inputMs);
    gameFrame.push_back(game->firstFrameMs);
    gameInput.push_back(game->inputMs);
  }
  state.counters["trivial_frame_ms"] = Median(trivialFrame);
  state.counters["trivial_input_ms"] = Median(trivialInput);
  state.counters["game_frame_ms"] = Median(gameFrame);
  state.counters["game_input_ms"] = Median(gameInput);
  state.counters["frame_ratio"] = Median(gameFrame) / Median(trivialFrame);
  state.counters["input_ratio"] = Median(gameInput) / Median(trivialInput);
}
BENCHMARK(BM_ColdStart)->Iterations(7)->Unit(benchmark::kMillisecond);

}  // namespace
