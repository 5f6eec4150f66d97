#include "engine/platform/StartupMarks.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace engine {

namespace {

struct MarkState {
  // Read once: the environment does not change under a running program, and a frame should not pay for it.
  std::optional<std::string> file;
  bool looked = false;
  bool frameShown = false;
  bool inputMarked = false;
};

MarkState& State() {
  static MarkState state;
  return state;
}

const std::optional<std::string>& MarksFile() {
  MarkState& state = State();
  if (!state.looked) {
    state.looked = true;
    const char* named = std::getenv(StartupMarks::VARIABLE);
    if (named != nullptr && *named != '\0') state.file = named;
  }
  return state.file;
}

void Append(const char* moment) {
  const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
  const std::optional<std::string>& file = MarksFile();
  if (!file) return;
  // Opened for each line and closed at once, so a launcher that kills the program still finds it whole.
  if (std::FILE* stream = std::fopen(file->c_str(), "a")) {
    std::fprintf(stream, "%s %lld\n", moment, static_cast<long long>(nanoseconds.count()));
    std::fclose(stream);
  }
}

}  // namespace

void StartupMarks::FrameShown() {
  MarkState& state = State();
  if (state.frameShown) return;
  state.frameShown = true;
  Append(FIRST_FRAME);
}

void StartupMarks::EventsRead() {
  MarkState& state = State();
  if (!state.frameShown || state.inputMarked) return;
  state.inputMarked = true;
  Append(INPUT);
}

void StartupMarks::ResetForTest() { State() = MarkState{}; }

}  // namespace engine
