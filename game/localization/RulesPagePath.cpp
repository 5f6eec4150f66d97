/*
 * Builds the path of a rules page from a language, replacing a language without its own page by
 * English before the code is looked up.
 */
#include "game/localization/RulesPagePath.h"

#include <algorithm>
#include <cctype>

#include "game/localization/LanguageUtils.h"

namespace game {

bool RulesPagePath::HasOwnPage(engine::SystemLanguage language) {
  using engine::SystemLanguage;
  // A language listed here needs its page in the data folder, since For builds the path without
  // checking that the file exists.
  switch (language) {
    case SystemLanguage::ENGLISH:
    case SystemLanguage::FRENCH:
    case SystemLanguage::GERMAN:
    case SystemLanguage::ITALIAN:
    case SystemLanguage::PORTUGUESE:
    case SystemLanguage::SPANISH:
      return true;
    default:
      return false;
  }
}

std::string RulesPagePath::For(engine::SystemLanguage language) {
  // German gives "DE" and so "rules/de.html", while Dutch becomes English first and gives
  // "rules/en.html".
  const engine::SystemLanguage shown = HasOwnPage(language) ? language : engine::SystemLanguage::ENGLISH;
  std::string code = LanguageUtils::GetTwoLetterISOCode(shown);
  std::transform(code.begin(), code.end(), code.begin(),
                 [](unsigned char c) { return c == ' ' ? '_' : static_cast<char>(std::tolower(c)); });
  return "rules/" + code + ".html";
}

}  // namespace game
