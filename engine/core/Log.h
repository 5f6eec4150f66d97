#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Information and warning lines for the platform log. Tests read back what was logged through
// Log::Captured(), so that the lines the game promises to write can be checked.
class Log {
 public:
  enum class Level { INFO, WARNING, ERROR };

  struct Line {
    Level level;
    std::string text;
  };

  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);

  static const std::vector<Line>& Captured();
  static bool Contains(std::string_view fragment);
  static void ClearCaptured();

 private:
  static void Write(Level level, std::string_view text);
};

}  // namespace engine
