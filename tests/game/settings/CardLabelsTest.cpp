/*
 * Pins the list of card labels: 52 different names in a fixed order, which is suit by suit.
 */
#include "game/settings/CardLabels.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(CardLabelsTest, FiftyTwoDistinctLabels) {
  const auto& labels = CardLabels::All();
  ASSERT_EQ(labels.size(), 52u);
  // A set drops duplicates, so its size falls below 52 if a label repeats.
  EXPECT_EQ(std::set<std::string>(labels.begin(), labels.end()).size(), 52u);
}

TEST(CardLabelsTest, CanonicalOrderSuitBySuitFromAceToKing) {
  struct Case {
    std::size_t index;
    const char* label;
  };
  const Case cases[] = {{0, "ACE SPADES"},     {9, "TEN SPADES"},    {12, "KING SPADES"},
                        {13, "ACE HEARTS"},    {23, "JACK HEARTS"},  {26, "ACE CLUBS"},
                        {37, "QUEEN CLUBS"},   {39, "ACE DIAMONDS"}, {40, "TWO DIAMONDS"},
                        {47, "NINE DIAMONDS"}, {51, "KING DIAMONDS"}};
  // An index is suit times 13 plus rank, both from zero: 23 is 1 * 13 + 10, the jack of hearts,
  // and 47 is 3 * 13 + 8, the nine of diamonds.
  for (const Case& c : cases) {
    EXPECT_EQ(CardLabels::All()[c.index], c.label) << "index " << c.index;
  }
}

}  // namespace
}  // namespace game
