/*
 * Makes one language and logo path pair for each listed language, building the path from the
 * language's two-letter code.
 */
#include "scene/screens/MainLogos.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "game/localization/LanguageUtils.h"
#include "scene/ui/UiArt.h"

namespace scene {

namespace {
using engine::SystemLanguage;
// The languages of the string files; each has its own logo, where the game's word is its own.
constexpr std::array<SystemLanguage, 23> LOGO_LANGUAGES{
    SystemLanguage::ENGLISH,    SystemLanguage::BULGARIAN, SystemLanguage::CATALAN,
    SystemLanguage::CZECH,      SystemLanguage::DANISH,    SystemLanguage::DUTCH,
    SystemLanguage::FINNISH,    SystemLanguage::FRENCH,    SystemLanguage::GERMAN,
    SystemLanguage::GREEK,      SystemLanguage::HUNGARIAN, SystemLanguage::INDONESIAN,
    SystemLanguage::ITALIAN,    SystemLanguage::NORWEGIAN, SystemLanguage::POLISH,
    SystemLanguage::PORTUGUESE, SystemLanguage::ROMANIAN,  SystemLanguage::RUSSIAN,
    SystemLanguage::SLOVAK,     SystemLanguage::SPANISH,   SystemLanguage::SWEDISH,
    SystemLanguage::TURKISH,    SystemLanguage::UKRAINIAN};
}  // namespace

std::vector<game::LanguageResourcePath> MainLogos() {
  std::vector<game::LanguageResourcePath> logos;
  // The result keeps the order of the list, so a language added before English would take its
  // first place.
  for (const SystemLanguage language : LOGO_LANGUAGES) {
    std::string code = game::LanguageUtils::GetTwoLetterISOCode(language);
    // The picture names use lower case: a code "DE" becomes "de" and the path ends in "logo_de".
    // The letter is taken as unsigned char because std::tolower is undefined for negative values
    // other than EOF.
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
    logos.push_back({language, std::string(UiArt::LOGO_FOLDER) + "logo_" + code});
  }
  return logos;
}

}  // namespace scene
