#pragma once

#include <string_view>

#include "engine/platform/SystemLanguage.h"

namespace engine {

// Reads the language out of a locale name as systems write them: "pt_BR.UTF-8", "sr@latin", "zh-Hant-TW",
// "nb_NO", in any letter case.
class LocaleLanguage {
 public:
  // UNKNOWN for a language outside the list, and for the neutral locales.
  static SystemLanguage Of(std::string_view localeName);
  // "C" and "POSIX" (with or without a codeset) ask for the program's untranslated texts.
  static bool IsNeutral(std::string_view localeName);
};

}  // namespace engine
