/*
 * Checks that the first letter of a UTF-8 text is turned into its capital while the rest is left
 * alone. The table runs through Latin, Greek and Cyrillic letters, texts that have nothing to
 * change and broken bytes; an empty text is an error of its own.
 */
#include <stdexcept>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "game/localization/StringUtils.h"

namespace game {
namespace {

TEST(StringUtilsTest, TheFirstLetterBecomesItsCapitalAndTheRestStays) {
  // No single offset gives the capitals. The letter х goes from U+0445 to U+0425, but ё from
  // U+0451 to U+0401; ő is odd with an even capital, U+0151 to U+0150, while ź is the reverse,
  // U+017A to U+0179. The capital of ÿ, U+0178, lies outside the block of ÿ itself, and that of ı
  // is the one-byte I, so the text gets a byte shorter. Both ς and σ share Σ. Broken bytes such as
  // a lone \\xC3 come back unchanged.
  const std::pair<std::string, std::string> cases[] = {{"moves", "Moves"},
                                                       {"Moves", "Moves"},
                                                       {"m", "M"},
                                                       {"mOVES", "MOVES"},
                                                       {"1 move", "1 move"},
                                                       {" moves", " moves"},
                                                       {"écarts", "Écarts"},
                                                       {"über", "Über"},
                                                       {"ÿ", "Ÿ"},
                                                       {"ßa", "ßa"},
                                                       {"ruchów", "Ruchów"},
                                                       {"łzy", "Łzy"},
                                                       {"źle", "Źle"},
                                                       {"ťahov", "Ťahov"},
                                                       {"ňa", "Ňa"},
                                                       {"őz", "Őz"},
                                                       {"ılık", "Ilık"},
                                                       {"şans", "Şans"},
                                                       {"ștergere", "Ștergere"},
                                                       {"ţara", "Ţara"},
                                                       {"κινήσεις", "Κινήσεις"},
                                                       {"ίχνος", "Ίχνος"},
                                                       {"ώρα", "Ώρα"},
                                                       {"ςx", "Σx"},
                                                       {"ходов", "Ходов"},
                                                       {"ёлка", "Ёлка"},
                                                       {"їжа", "Їжа"},
                                                       {"ґанок", "Ґанок"},
                                                       {"ходи", "Ходи"},
                                                       {"日本", "日本"},
                                                       {"\xFFmoves", "\xFFmoves"},
                                                       {"\xC3", "\xC3"}};
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(StringUtils::FirstLetterToUpperCase(text), expected) << text;
  }
}

// Callers have to check for an empty text first. One can turn up in practice, since a key missing
// from a string file leaves its text empty.
TEST(StringUtilsTest, AnEmptyTextHasNoFirstLetter) {
  try {
    StringUtils::FirstLetterToUpperCase("");
    FAIL() << "an empty text was accepted";
  } catch (const std::invalid_argument& failure) {
    EXPECT_STREQ(failure.what(), "There is no first letter");
  }
}

}  // namespace
}  // namespace game
