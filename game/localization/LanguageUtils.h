#pragma once

#include <string>

#include "engine/platform/SystemLanguage.h"

namespace game {

class LanguageUtils {
 public:
  // The upper-case two-letter code that language-dependent pages are named by. It keeps the older codes
  // of Belarusian ("BY"), Hebrew ("IW") and Indonesian ("IN"), and gives "EN" for the languages without
  // pages of their own (both Chinese writings, Hindi, Unknown) and for any value outside the list.
  static std::string GetTwoLetterISOCode(engine::SystemLanguage language);
};

}  // namespace game
