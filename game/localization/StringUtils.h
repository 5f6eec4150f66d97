#pragma once

#include <string>
#include <string_view>

namespace game {

class StringUtils {
 public:
  // The text with its first letter in upper case and the rest untouched. The first letter is a whole
  // UTF-8 character: Latin (with the accented letters of Western, Central European, Romanian and Turkish
  // texts), Greek and Cyrillic letters have their capitals; any other first character, or bytes that are
  // not UTF-8, are left as they are. Throws std::invalid_argument("There is no first letter") when empty.
  static std::string FirstLetterToUpperCase(std::string_view text);
};

}  // namespace game
