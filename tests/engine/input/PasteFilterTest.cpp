/*
 * Runs clipboard strings through PasteFilter::Clean and compares the result with the text a field
 * should receive. The table covers what is kept, replaced or dropped, and the last test covers the
 * length limit.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/input/PasteFilter.h"

namespace engine {
namespace {

struct PasteCase {
  const char* name;
  std::string clipboard;
  std::string field;
};

// GoogleTest calls this to show a failing parameter by its name instead of dumping its bytes.
void PrintTo(const PasteCase& c, std::ostream* out) { *out << c.name; }

class PasteFilterTest : public ::testing::TestWithParam<PasteCase> {};

TEST_P(PasteFilterTest, Cleans) { EXPECT_EQ(PasteFilter::Clean(GetParam().clipboard), GetParam().field); }

// The control character case passes an explicit length, since a plain literal would end at its
// zero byte. Literals are split before a "b" because it is a hex digit and would be read as part
// of the escape. Malformed sequences vanish whole, without a replacement character.
INSTANTIATE_TEST_SUITE_P(
    Clipboards, PasteFilterTest,
    ::testing::Values(PasteCase{"plain text and accents stay", "Zoë 42 ☺", "Zoë 42 ☺"},
                      PasteCase{"line breaks and tabs become single spaces", "a\r\nb\nc\rd\te", "a b c d e"},
                      PasteCase{"control characters go",
                                std::string("a\x00"
                                            "b\x1b[31mc\x7f",
                                            11),
                                "ab[31mc"},
                      PasteCase{"C1 controls go",
                                "a\xc2\x85"
                                "b",
                                "ab"},
                      PasteCase{"stray continuation bytes go",
                                "a\x80\xbf"
                                "b",
                                "ab"},
                      PasteCase{"a cut-off sequence goes", "ab\xe2\x98", "ab"},
                      PasteCase{"overlong encodings go",
                                "a\xc0\xaf\xe0\x80\xaf"
                                "b",
                                "ab"},
                      PasteCase{"surrogates go",
                                "a\xed\xa0\x80"
                                "b",
                                "ab"},
                      PasteCase{"beyond the Unicode range goes",
                                "a\xf4\x90\x80\x80"
                                "b",
                                "ab"},
                      PasteCase{"four-byte characters stay", "\xf0\x9f\x82\xa1", "\xf0\x9f\x82\xa1"}));

TEST(PasteFilterLimitTest, LongTextIsCutWithoutSplittingACharacter) {
  // The two-byte letter would start on the last free byte and end one past the limit, so it is
  // left out. The space behind it would still fit, but the cut ends the text there.
  std::string huge(PasteFilter::MAX_BYTES - 1, 'a');
  huge += "é and more";
  const std::string cleaned = PasteFilter::Clean(huge);
  EXPECT_EQ(cleaned, std::string(PasteFilter::MAX_BYTES - 1, 'a'));
}

}  // namespace
}  // namespace engine
