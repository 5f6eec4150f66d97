#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::ui {

// Text fields count and erase whole characters, never bytes: a limit of 10 allows ten letters whatever
// their encoding, and a backspace never leaves half a character behind.
class Utf8 {
 public:
  // Reads the code point at `position` and moves past it. A malformed sequence yields false and moves past
  // one byte, so that a caller can skip damage without looping forever.
  static bool Next(std::string_view text, std::size_t& position, char32_t& codePoint);
  static void Append(std::string& text, char32_t codePoint);
  // Code points in the text; malformed bytes count as none.
  static std::size_t Length(std::string_view text);
  // The byte offset at which the last code point begins (0 for empty text).
  static std::size_t LastCharacterStart(std::string_view text);
};

}  // namespace engine::ui
