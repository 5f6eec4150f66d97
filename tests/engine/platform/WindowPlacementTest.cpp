/*
 * Pins the text form of a window's place: five integers parted by single spaces, for position,
 * size and a 0 or 1 flag. Text that strays from this form or leaves the accepted ranges must read
 * as std::nullopt.
 */
#include "engine/platform/WindowPlacement.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace engine {
namespace {

TEST(WindowPlacementTest, ThePlaceReadsBackAsItWasWritten) {
  for (const WindowPlacement& placement :
       {WindowPlacement{{120, 40}, {540, 1110}, false}, WindowPlacement{{-1800, 0}, {1920, 1080}, true}}) {
    EXPECT_EQ(WindowPlacement::FromText(placement.ToText()), placement) << placement.ToText();
  }
  // The exact string is checked too, since a change of format made in both directions would still
  // read back equal.
  EXPECT_EQ(WindowPlacement({{1, 2}, {300, 400}, true}).ToText(), "1 2 300 400 1");
}

struct UnusableText {
  const char* name;
  std::string text;
};

class UnusablePlacementTest : public ::testing::TestWithParam<UnusableText> {};

TEST_P(UnusablePlacementTest, ReadsAsNoPlace) {
  EXPECT_EQ(WindowPlacement::FromText(GetParam().text), std::nullopt);
}

// Some of these have the right form and fail on range alone, such as a width of 199. 99999999999
// does not fit a 32-bit int, so it must be refused, not wrapped.
INSTANTIATE_TEST_SUITE_P(
    Texts, UnusablePlacementTest,
    ::testing::Values(UnusableText{"Empty", ""}, UnusableText{"FourNumbers", "1 2 300 400"},
                      UnusableText{"SixNumbers", "1 2 300 400 0 7"}, UnusableText{"Letters", "a b c d e"},
                      UnusableText{"TooSmall", "0 0 199 800 0"}, UnusableText{"Negative", "0 0 -640 800 0"},
                      UnusableText{"Huge", "0 0 40000 800 0"}, UnusableText{"FarAway", "99999 0 640 800 0"},
                      UnusableText{"FlagTwo", "0 0 640 800 2"}, UnusableText{"TwoSpaces", "0  0 640 800 0"},
                      UnusableText{"TrailingSpace", "0 0 640 800 0 "},
                      UnusableText{"BeyondAnInt", "0 0 640 99999999999 0"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
