/*
 * Checks the slide that rearranges the waste's fan, first by itself and then through the gate that
 * closes the waste meanwhile. The parameterised suite gives a bare WasteAnimation its cards and
 * counts, then checks the frame in which the end action runs and the slot each card reaches. The
 * gate tests start the same kind of slide through the table's game animation and watch
 * Waste::WasteEnable. Both kinds log the end action in events, so the order of frames and checks
 * is what proves the timing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/animation/GameAnimation.h"
#include "game/animation/WasteAnimation.h"
#include "tests/game/table/StockWasteFixture.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct SlideCase {
  const char* name;
  int totalInputCards;
  int totalOutputCards;
  // The listed cards, topmost first: the fan slot each starts from and ends on.
  std::vector<int> fromSlots;
  std::vector<int> toSlots;
};

struct SidedSlideCase {
  SlideCase slide;
  bool rightHanded;
};

class WasteAnimationTest : public StockWasteFixture, public ::testing::WithParamInterface<SidedSlideCase> {};

TEST_P(WasteAnimationTest, TheListedCardsSlideTogetherAndNeverPastTheSpot) {
  const SlideCase& c = GetParam().slide;
  PlayOnSide(GetParam().rightHanded);
  WasteReorganizationParams params;
  params.RightHandedMode = GetParam().rightHanded;
  params.WastePosition = WastePosition();
  params.TotalInputCards = c.totalInputCards;
  params.totalOutputCards = c.totalOutputCards;
  params.AnimationEndAction = [this] { events.push_back("end"); };
  for (std::size_t i = 0; i < c.fromSlots.size(); ++i) {
    Card& card = Canonical(static_cast<int>(i));
    // Each card gets its own depth, 0.1 nearer per index, so the checks below can tell that the
    // slide changes x and leaves y and z alone.
    card.GetTransform().SetPosition(
        {SlotX(c.fromSlots[i]), WastePosition().y, -0.1f * static_cast<float>(i)});
    params.MovingWasteCards.push_back(&card);
  }
  // Copied before params is moved from, because the list inside it can't be relied on afterwards.
  const std::vector<Card*> cards = params.MovingWasteCards;

  WasteAnimation().ReorganizeCards(std::move(params));
  // The slide takes twelve frames: after eleven the end action must still be waiting, and the next
  // one must run it.
  Frames(11);
  EXPECT_THAT(events, IsEmpty());
  Frames(1);
  EXPECT_THAT(events, ElementsAre("end"));
  for (std::size_t i = 0; i < cards.size(); ++i) {
    SCOPED_TRACE("listed card " + std::to_string(i));
    const glm::vec3 position = cards[i]->GetTransform().Position();
    EXPECT_NEAR(position.x, SlotX(c.toSlots[i]), 1e-5f);
    EXPECT_FLOAT_EQ(position.y, WastePosition().y);
    EXPECT_FLOAT_EQ(position.z, -0.1f * static_cast<float>(i));
  }
}

std::vector<SidedSlideCase> OnBothSides(const std::vector<SlideCase>& cases) {
  std::vector<SidedSlideCase> sided;
  for (bool rightHanded : {true, false}) {
    for (const SlideCase& slide : cases) sided.push_back({slide, rightHanded});
  }
  return sided;
}

// Arriving cards push the fan towards slot 0 and leaving cards let it spread back. One arriving
// takes slots 2 and 1 to 1 and 0; two arriving would take slot 1 to -1, so it stops at 0. In
// ThreeLeavingThree both cards start on slot 0 and part to 2 and 1.
INSTANTIATE_TEST_SUITE_P(Slides, WasteAnimationTest,
                         ::testing::ValuesIn(OnBothSides({
                             {"OneArriving", 1, 0, {2, 1}, {1, 0}},
                             {"TwoArriving", 2, 0, {2, 1}, {0, 0}},
                             {"ThreeArrivingOnAFullFan", 3, 0, {2, 1}, {0, 0}},
                             {"ThreeArrivingOnTwo", 3, 0, {1, 0}, {0, 0}},
                             {"ThreeArrivingOnOne", 3, 0, {0}, {0}},
                             {"OneLeaving", 0, 1, {1, 0}, {2, 1}},
                             {"ThreeLeavingThree", 0, 3, {0, 0}, {2, 1}},
                             {"ThreeLeavingTwo", 0, 3, {0}, {1}},
                         })),
                         [](const ::testing::TestParamInfo<SidedSlideCase>& info) {
                           // The side is part of the name because every slide runs twice and gtest
                           // needs unique test names.
                           return std::string(info.param.slide.name) +
                                  (info.param.rightHanded ? "RightHanded" : "LeftHanded");
                         });

using WasteGateTest = StockWasteFixture;

TEST_F(WasteGateTest, TheWasteStaysClosedUntilItsFanLiesStill) {
  LayWaste(3);
  events.clear();
  table.gameAnimation->ReorganizeWasteCards(
      GetWaste().MakeReorganizationParams(1, true, [this] { events.push_back("end"); }));
  // No frame has run since the call, so the gate has to close inside it.
  EXPECT_FALSE(Waste::WasteEnable());
  Frames(11);
  EXPECT_FALSE(Waste::WasteEnable());
  Frames(1);
  EXPECT_TRUE(Waste::WasteEnable());
  EXPECT_THAT(events, ElementsAre("end"));
}

TEST_F(WasteGateTest, WithNothingToSlideTheEndComesAtOnce) {
  LayWaste(2);
  events.clear();
  table.gameAnimation->ReorganizeWasteCards(
      GetWaste().MakeReorganizationParams(1, true, [this] { events.push_back("end"); }));
  // Again no frame has run: with two cards laid nothing needs to slide, so the end action must run
  // inside the call, and the gate must not be left closed waiting for it.
  EXPECT_THAT(events, ElementsAre("end"));
  EXPECT_TRUE(Waste::WasteEnable());
}

}  // namespace
}  // namespace game::testing
