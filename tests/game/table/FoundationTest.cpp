/*
 * Checks a foundation's suit, the places of its stacked cards and its fading, on spots taken from
 * the fixture's table.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "tests/game/support/TableFixture.h"

namespace game::testing {
namespace {

using FoundationTest = TableFixture;

// A fixed suit wins over the cards: with the ACE HEARTS on the spot, setting SPADES still yields
// SPADES. Without one the top card decides, and an empty spot gives NONE.
TEST_F(FoundationTest, SuitIsTheFixedOneElseTheTopCards) {
  Foundation& foundation = FoundationAt(0);
  EXPECT_EQ(foundation.Suit(), CardSuit::NONE);
  foundation.SetSuit(CardSuit::CLUBS);
  EXPECT_EQ(foundation.Suit(), CardSuit::CLUBS);
  table.tableSpots->ClearFoundationsSuit();
  EXPECT_EQ(foundation.Suit(), CardSuit::NONE);
  Lay(foundation, {"ACE HEARTS"}, 0);
  EXPECT_EQ(foundation.Suit(), CardSuit::HEARTS);
  foundation.SetSuit(CardSuit::SPADES);
  EXPECT_EQ(foundation.Suit(), CardSuit::SPADES);
}

TEST_F(FoundationTest, StacksItsCardsOnTheSpot) {
  Foundation& foundation = FoundationAt(2);
  Lay(foundation, {"ACE DIAMONDS", "TWO DIAMONDS"}, 0);
  const glm::vec3 spot = foundation.GetTransform().Position();
  // Two cards lie at depths 0 and -0.025, so the next one attaches at -0.05.
  EXPECT_EQ(foundation.GetAttachingCardPosition(), spot + glm::vec3(0, 0, -0.05f));
  EXPECT_EQ(CardNamed("TWO DIAMONDS").GetTransform().Position(), spot + glm::vec3(0, 0, -0.025f));
}

TEST_F(FoundationTest, SetAlphaFadesItsOwnSprite) {
  Foundation& foundation = FoundationAt(1);
  foundation.SetAlpha(0.4f);
  const engine::SpriteRenderer& sprite = *foundation.Object().Get<engine::SpriteRenderer>();
  EXPECT_FLOAT_EQ(sprite.Alpha(), 0.4f);
  // Only the alpha may change; the colour stays untinted.
  EXPECT_FLOAT_EQ(sprite.GetColor().r, 1.0f);
}

}  // namespace
}  // namespace game::testing
