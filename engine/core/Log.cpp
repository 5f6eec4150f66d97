/*
 * Sends each message to SDL's log and keeps a copy in one list shared by the whole process, which
 * Captured, Contains and ClearCaptured work on. Info, Warning and Error differ only in the level
 * they hand to Write.
 */
#include "engine/core/Log.h"

#include <SDL.h>

namespace engine {

namespace {
// The capture keeps only the newest lines: a long session must not grow it without bound.
constexpr std::size_t MAX_CAPTURED_LINES = 2000;

std::vector<Log::Line>& CapturedLines() {
  static std::vector<Log::Line> lines;
  return lines;
}
}  // namespace

void Log::Info(std::string_view text) { Write(Level::INFO, text); }
void Log::Warning(std::string_view text) { Write(Level::WARNING, text); }
void Log::Error(std::string_view text) { Write(Level::ERROR, text); }

const std::vector<Log::Line>& Log::Captured() { return CapturedLines(); }

// An empty fragment matches as soon as one line is captured.
bool Log::Contains(std::string_view fragment) {
  for (const Line& line : CapturedLines()) {
    if (line.text.find(fragment) != std::string::npos) return true;
  }
  return false;
}

void Log::ClearCaptured() { CapturedLines().clear(); }

void Log::Write(Level level, std::string_view text) {
  // %s needs a terminating zero, which a string_view does not promise.
  std::string owned(text);
  switch (level) {
    case Level::INFO:
      SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "%s", owned.c_str());
      break;
    case Level::WARNING:
      SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "%s", owned.c_str());
      break;
    case Level::ERROR:
      SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%s", owned.c_str());
      break;
  }
  auto& lines = CapturedLines();
  // Dropping half at once keeps the shifting rare: the 2001st line removes the oldest 1000 and
  // leaves 1001.
  if (lines.size() >= MAX_CAPTURED_LINES) lines.erase(lines.begin(), lines.begin() + MAX_CAPTURED_LINES / 2);
  lines.push_back({level, std::move(owned)});
}

}  // namespace engine
