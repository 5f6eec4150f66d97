#include "game/localization/LanguageUtils.h"

#include <array>
#include <string_view>

namespace game {

namespace {
// Indexed by the language's value, up to Vietnamese; the languages after it have no code of their own.
constexpr std::array<std::string_view, 40> CODES = {
    "AF", "AR", "EU", "BY", "BG", "CA", "ZH", "CS", "DA", "NL", "EN", "ET", "FO", "FI",
    "FR", "DE", "EL", "IW", "HU", "IS", "IN", "IT", "JA", "KO", "LV", "LT", "NO", "PL",
    "PT", "RO", "RU", "SH", "SK", "SL", "ES", "SV", "TH", "TR", "UK", "VI"};
constexpr std::string_view FALLBACK_CODE = "EN";
}  // namespace

std::string LanguageUtils::GetTwoLetterISOCode(engine::SystemLanguage language) {
  const int value = static_cast<int>(language);
  if (value < 0 || value >= static_cast<int>(CODES.size())) return std::string(FALLBACK_CODE);
  return std::string(CODES[static_cast<std::size_t>(value)]);
}

}  // namespace game
