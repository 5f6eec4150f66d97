/*
 * Tests the two celebrations that build a picture from the cards, the mill and the Zembra.
 * Starting one creates a figure whose WorldPoint markers each take a card, highest cards first,
 * while the rest stay behind. The shared tests run for both figures and check who goes where and
 * that a clear removes everything. The others cover the mill's wind and turning propeller, and the
 * limit of 52 markers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Euler.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/animation/FigureOfCardsAnimation.h"
#include "game/animation/MillOfCardsAnimation.h"
#include "game/animation/WorldPoint.h"
#include "game/table/Foundation.h"
#include "tests/game/animation/EndGameFixture.h"

namespace game::testing {
namespace {

// Long enough for the camera and every card of either figure to arrive.
constexpr double BUILT_SECONDS = 0.2 + 0.1 * 51 + 0.3 + 0.1;

class FigureOfCardsAnimationTest : public EndGameFixture {
 protected:
  // The figure exists only between the start of its celebration and the clear, after which both
  // pointers are null. Callers therefore let 0.2 s and one frame go by after Start before they ask
  // for it.
  FigureOfCardsAnimation& Figure(EndGameAnimation::Celebration celebration) const {
    return celebration == EndGameAnimation::MILL ? *endGame->millOfCardsAnimation : *endGame->zembraAnimation;
  }
  // A card counts as placed when its direct parent carries a WorldPoint; cards on a foundation or
  // in the deck have other parents and are skipped.
  std::vector<Card*> OnMarkers() const {
    std::vector<Card*> placed;
    for (Card* card : table.deck->GetAllCards()) {
      const engine::Transform* parent = card->GetTransform().Parent();
      if (parent != nullptr && parent->Object().Get<WorldPoint>() != nullptr) placed.push_back(card);
    }
    return placed;
  }
};

class FigureTest : public FigureOfCardsAnimationTest,
                   public ::testing::WithParamInterface<EndGameAnimation::Celebration> {};

TEST_P(FigureTest, TheHighestCardsFillTheMarkersAndTheLowestStayOnTheFoundations) {
  Start(GetParam());
  Seconds(0.2);
  Frames(1);
  FigureOfCardsAnimation& figure = Figure(GetParam());
  const std::size_t markers = figure.baseWorldPoints.size();
  // The bounds keep the later checks from passing emptily: with no markers nothing would be
  // placed, and with 52 no card would be left over to compare.
  ASSERT_GT(markers, 0u);
  ASSERT_LT(markers, 52u) << "both figures leave cards over";
  // Every placed card accounts for two animation ids, so a figure of 40 markers would hold 80.
  EXPECT_EQ(endGame->currentAnimationsID->size(), 2 * markers);
  // The wait is 0.2 + 5.1 + 0.3 + 0.1 = 5.7 s, where 5.1 s covers 51 gaps of 0.1 s between 52
  // cards.
  Seconds(BUILT_SECONDS);

  const std::vector<Card*> placed = OnMarkers();
  ASSERT_EQ(placed.size(), markers);
  int lowestPlaced = 14;
  for (const Card* card : placed) lowestPlaced = std::min(lowestPlaced, static_cast<int>(card->Value));
  for (const Card* card : table.deck->GetAllCards()) {
    if (std::find(placed.begin(), placed.end(), card) != placed.end()) continue;
    // Equal values are allowed because four suits share a rank. With 30 markers, for example,
    // seven ranks fill 28 and two cards of the eighth fill the rest, leaving its other two behind.
    EXPECT_LE(static_cast<int>(card->Value), lowestPlaced) << card->ToString() << " was left over";
  }
  // Each card took its own marker's place: the i-th highest the i-th marker.
  for (std::size_t i = 0; i < markers; ++i) {
    const engine::Transform& marker = figure.baseWorldPoints[i]->GetTransform();
    ASSERT_EQ(marker.Children().size(), 1u) << "marker " << i;
    const Card& card = *marker.Children().front()->Object().Get<Card>();
    // Cards are drawn in marker order, so the order of the markers in the figure decides which
    // card overlaps which.
    EXPECT_EQ(card.Face().SortingOrder(), static_cast<int>(i));
    // The exact place is compared for the Zembra alone; for the mill, being the marker's child and
    // having its sorting order is what counts.
    if (GetParam() == EndGameAnimation::ZEMBRA) {
      EXPECT_LT(glm::distance(card.GetTransform().Position(), marker.Position()), 1e-3f);
    }
  }
}

TEST_P(FigureTest, TheFigureStandsWhereTheCameraLooksAndGoesWithTheClear) {
  Start(GetParam());
  Seconds(0.2);
  Frames(1);
  const engine::SceneObject& figure = Figure(GetParam()).Object();
  EXPECT_FLOAT_EQ(figure.GetTransform().Position().x, camera->GetTransform().Position().x);
  // The name is copied now because the figure is gone after the clear and its reference may no
  // longer be used.
  const std::string name = figure.Name();
  Seconds(BUILT_SECONDS);
  ClearTheTable();
  Frames(1);
  EXPECT_EQ(runtime.GetScene().Find(name, true), nullptr);
  EXPECT_EQ(endGame->millOfCardsAnimation, nullptr);
  EXPECT_EQ(endGame->zembraAnimation, nullptr);
  // The deck takes back placed and left-over cards alike; a card still hanging on a marker would
  // have gone with the figure.
  for (const Card* card : table.deck->GetAllCards())
    EXPECT_EQ(card->GetTransform().Parent(), &table.deck->GetTransform()) << card->ToString();
}

INSTANTIATE_TEST_SUITE_P(BothFigures, FigureTest,
                         ::testing::Values(EndGameAnimation::MILL, EndGameAnimation::ZEMBRA),
                         [](const auto& info) {
                           return info.param == EndGameAnimation::MILL ? "Mill" : "Zembra";
                         });

TEST_F(FigureOfCardsAnimationTest, TheMillBlowsAwayExactlyTheCardsLeftOverAndTurnsItsPropeller) {
  Start(EndGameAnimation::MILL);
  Seconds(BUILT_SECONDS);
  const std::vector<Card*> placed = OnMarkers();
  for (const Card* card : table.deck->GetAllCards()) {
    const bool onMill = std::find(placed.begin(), placed.end(), card) != placed.end();
    // Having a rigidbody must match being left over in both directions: no card on the mill may
    // blow away, and no other card may stay put.
    EXPECT_EQ(card->GetRigidbody() != nullptr, !onMill) << card->ToString();
    if (!onMill) {
      EXPECT_FALSE(card->GetRigidbody()->UsesGravity());
    }
  }
  // The last card from the top down is the bottom one, the ace of spades, which has the lowest
  // value and so is left over.
  const Card& leftOver = *TopFirst(0).back();
  ASSERT_EQ(leftOver.Value, CardValue::ACE);
  const glm::vec3 before = leftOver.GetTransform().Position();
  Seconds(1.0);
  EXPECT_LT(leftOver.GetTransform().Position().y, before.y) << "the wind blows downwards";

  // A blade card goes round with the propeller.
  const engine::Transform& propeller = *endGame->millOfCardsAnimation->animatedMillOfCardsPropeller;
  // The propeller's children are markers and a marker's child is its card, hence the two steps
  // down from the propeller.
  const Card* blade = propeller.Children().back()->Children().front()->Object().Get<Card>();
  ASSERT_NE(blade, nullptr);
  const glm::vec3 bladeBefore = blade->GetTransform().Position();
  const float turnBefore = propeller.EulerAngles().z;
  Frames(6);
  EXPECT_NE(propeller.EulerAngles().z, turnBefore);
  // The card is moved by its parent alone, so a clear change of place shows that it really hangs
  // on the turning propeller.
  EXPECT_GT(glm::distance(blade->GetTransform().Position(), bladeBefore), 0.5f);
}

TEST_F(FigureOfCardsAnimationTest, ATemplateWithMoreThanFiftyTwoMarkersUsesTheFirstFiftyTwo) {
  // The markers are in place before the component is added, and the size is read at once, so they
  // are collected during the adding. Of the 60, the last 8 get no card since a deck has 52.
  engine::SceneObject& root = runtime.GetScene().CreateObject("Crowded");
  for (int i = 0; i < 60; ++i)
    runtime.GetScene().CreateObject("Marker", &root.GetTransform()).AddComponent<WorldPoint>();
  EXPECT_EQ(root.AddComponent<FigureOfCardsAnimation>().baseWorldPoints.size(), 52u);
}

}  // namespace
}  // namespace game::testing
