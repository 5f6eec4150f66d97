/*
 * Checks that a vector survives the trip into an object with the single member "array" and back,
 * and that reading replaces the target on success but leaves it untouched on failure.
 */
#include "game/settings/JsonHelper.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(JsonHelperTest, ArrayRoundTripsThroughTheWrapper) {
  const std::vector<std::string> names = {"ACE SPADES", "", "TEN HEARTS"};
  const std::string text = JsonHelper::arrayToJson(names);
  EXPECT_EQ(text, R"({"array":["ACE SPADES","","TEN HEARTS"]})");
  std::vector<std::string> read;
  ASSERT_TRUE(JsonHelper::getJsonArray(text, read));
  EXPECT_EQ(read, names);
}

TEST(JsonHelperTest, AnAbsentTextIsAnEmptyArray) {
  std::vector<int> read = {7};
  ASSERT_TRUE(JsonHelper::getJsonArray("", read));
  EXPECT_TRUE(read.empty());
}

TEST(JsonHelperTest, WhitespaceAroundTheMemberIsAccepted) {
  std::vector<int> read;
  ASSERT_TRUE(JsonHelper::getJsonArray("{ \"array\" :\n [ 1 ,\t2 ] }", read));
  EXPECT_EQ(read, (std::vector<int>{1, 2}));
}

// In the text with 1 and "2" the first element is fine and the second is not, yet read still holds
// 7, so elements may reach the target only once all of them have been read.
TEST(JsonHelperTest, ADamagedTextLeavesTheArrayAlone) {
  const std::vector<std::string> damagedTexts = {"[1,2]", "{}", R"({"array":{}})", R"({"array":[1,"2"]})",
                                                 R"({"array":[1,2)"};
  for (const std::string& text : damagedTexts) {
    SCOPED_TRACE(text);
    std::vector<int> read = {7};
    const engine::JsonReadResult result = JsonHelper::getJsonArray(text, read);
    EXPECT_FALSE(result);
    EXPECT_FALSE(result.reason.empty());
    EXPECT_EQ(read, std::vector<int>{7});
  }
}

}  // namespace
}  // namespace game
