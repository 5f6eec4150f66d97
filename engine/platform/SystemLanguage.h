#pragma once

#include <string_view>

namespace engine {

// The languages a device can report, numbered as the game's data files expect. Names and numbers are fixed:
// resource paths are built from the names, and stored choices may hold the numbers.
enum class SystemLanguage : int {
  AFRIKAANS = 0,
  ARABIC = 1,
  BASQUE = 2,
  BELARUSIAN = 3,
  BULGARIAN = 4,
  CATALAN = 5,
  CHINESE = 6,
  CZECH = 7,
  DANISH = 8,
  DUTCH = 9,
  ENGLISH = 10,
  ESTONIAN = 11,
  FAROESE = 12,
  FINNISH = 13,
  FRENCH = 14,
  GERMAN = 15,
  GREEK = 16,
  HEBREW = 17,
  HUNGARIAN = 18,
  ICELANDIC = 19,
  INDONESIAN = 20,
  ITALIAN = 21,
  JAPANESE = 22,
  KOREAN = 23,
  LATVIAN = 24,
  LITHUANIAN = 25,
  NORWEGIAN = 26,
  POLISH = 27,
  PORTUGUESE = 28,
  ROMANIAN = 29,
  RUSSIAN = 30,
  SERBO_CROATIAN = 31,
  SLOVAK = 32,
  SLOVENIAN = 33,
  SPANISH = 34,
  SWEDISH = 35,
  THAI = 36,
  TURKISH = 37,
  UKRAINIAN = 38,
  VIETNAMESE = 39,
  CHINESE_SIMPLIFIED = 40,
  CHINESE_TRADITIONAL = 41,
  HINDI = 42,
  UNKNOWN = 43,
};

// The language's name in English, one word in upper camel case ("Portuguese", "SerboCroatian"); "Unknown"
// for any value outside the list.
std::string_view SystemLanguageName(SystemLanguage language);

}  // namespace engine
