/*
 * Pins the two-letter code that each language is given, first with a table of chosen languages and
 * then with a sweep that looks for codes used twice. Values without a code of their own, including
 * numbers outside the enumeration, have to come out as EN.
 */
#include <set>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "game/localization/LanguageUtils.h"

namespace game {
namespace {

using enum engine::SystemLanguage;

TEST(LanguageUtilsTest, CodesAreUpperCaseWithTheOlderOnesKeptAndEnglishForTheRest) {
  const std::pair<engine::SystemLanguage, const char*> cases[] = {
      {AFRIKAANS, "AF"},
      {BASQUE, "EU"},
      {BELARUSIAN, "BY"},
      {CHINESE, "ZH"},
      {CZECH, "CS"},
      {ENGLISH, "EN"},
      {FRENCH, "FR"},
      {GERMAN, "DE"},
      {GREEK, "EL"},
      {HEBREW, "IW"},
      {INDONESIAN, "IN"},
      {NORWEGIAN, "NO"},
      {PORTUGUESE, "PT"},
      {SERBO_CROATIAN, "SH"},
      {SWEDISH, "SV"},
      {UKRAINIAN, "UK"},
      {VIETNAMESE, "VI"},
      {CHINESE_SIMPLIFIED, "EN"},
      {CHINESE_TRADITIONAL, "EN"},
      {HINDI, "EN"},
      {UNKNOWN, "EN"},
      {static_cast<engine::SystemLanguage>(44), "EN"},
      {static_cast<engine::SystemLanguage>(-1), "EN"}};
  for (const auto& [language, code] : cases) {
    EXPECT_EQ(LanguageUtils::GetTwoLetterISOCode(language), code) << static_cast<int>(language);
  }
}

// Counts on the languages being numbered without gaps from 0 to VIETNAMESE. One that fell back to
// EN would collide with English.
TEST(LanguageUtilsTest, EveryLanguageUpToVietnameseHasACodeOfItsOwn) {
  std::set<std::string> codes;
  for (int value = 0; value <= static_cast<int>(VIETNAMESE); ++value) {
    const std::string code = LanguageUtils::GetTwoLetterISOCode(static_cast<engine::SystemLanguage>(value));
    EXPECT_EQ(code.size(), 2u);
    codes.insert(code);
  }
  // The set drops duplicates, so any shared code leaves it short of 40.
  EXPECT_EQ(codes.size(), 40u) << "two languages would open each other's pages";
}

}  // namespace
}  // namespace game
