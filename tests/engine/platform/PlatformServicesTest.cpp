/*
 * Checks three values a program reads from its surroundings: version, hour and build kind. Each
 * can be replaced for a test and returns to its real source when the override is cleared with
 * nullopt. The overrides are static, so a test must clear its own before it ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/platform/ApplicationVersion.h"
#include "engine/platform/BuildKind.h"
#include "engine/platform/LocalClock.h"

namespace engine {
namespace {

// Three numbers joined by dots: "0.1.0".
bool IsReleaseNumber(const std::string& text) {
  // Has to come first: two dots mean the text is not empty, so front() and back() have a character
  // to read.
  if (std::count(text.begin(), text.end(), '.') != 2) return false;
  // Rejects a missing number, as in "1..2", which also has two dots.
  if (text.front() == '.' || text.back() == '.' || text.find("..") != std::string::npos) return false;
  // isdigit is undefined for negative values, which a plain char may hold, hence the cast.
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return c == '.' || std::isdigit(static_cast<unsigned char>(c)); });
}

TEST(PlatformServicesTest, TheVersionIsTheBuildsOwnUntilATestStandsInForIt) {
  const std::string built = ApplicationVersion::Text();
  EXPECT_TRUE(IsReleaseNumber(built)) << built;
  ApplicationVersion::OverrideForTest("9.8.7");
  EXPECT_EQ(ApplicationVersion::Text(), "9.8.7");
  ApplicationVersion::OverrideForTest(std::nullopt);
  EXPECT_EQ(ApplicationVersion::Text(), built);
}

TEST(PlatformServicesTest, TheHourIsOfTheDayAndCanBeChosen) {
  const int hour = LocalClock::Hour();
  EXPECT_GE(hour, 0);
  EXPECT_LE(hour, 23);
  for (int chosen : {0, 7, 23}) {
    LocalClock::OverrideHourForTest(chosen);
    EXPECT_EQ(LocalClock::Hour(), chosen);
  }
  LocalClock::OverrideHourForTest(std::nullopt);
}

TEST(PlatformServicesTest, TheBuildKindFollowsTheBuildUntilATestStandsInForEither) {
  const bool built = BuildKind::IsDevelopment();
  for (bool chosen : {true, false}) {
    BuildKind::OverrideForTest(chosen);
    EXPECT_EQ(BuildKind::IsDevelopment(), chosen);
  }
  BuildKind::OverrideForTest(std::nullopt);
  EXPECT_EQ(BuildKind::IsDevelopment(), built);
}

}  // namespace
}  // namespace engine
