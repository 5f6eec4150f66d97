/*
 * Pins down the timing and end states of the table's basic animations: moving and flipping cards,
 * the pulsing spot selector and the coach mark's shade. Each test starts an animation, steps to
 * the frame before something is due, checks that it has not happened, and then steps over it.
 * Callbacks and sounds are collected in the fixture's events list, so their order is checked too.
 * The last test covers the frame rate set at start-up.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenEngine.h"
#include "game/animation/FlipCardAnimation.h"
#include "game/animation/GameAnimation.h"
#include "game/animation/PluginInitializer.h"
#include "tests/game/support/TableFixture.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using GameAnimationTest = TableFixture;

// At 60 frames a second the 0.1 s delay is 6 frames and the 0.2 s move 12, so the start is due at
// frame 6 and the end at frame 18, counted here as 5 + 1 + 11 + 1.
TEST_F(GameAnimationTest, MoveCardToStartsAfterItsDelayAndEndsAFifthOfASecondLater) {
  Card& card = CardNamed("QUEEN CLUBS");
  const glm::vec3 destination{2.0f, 1.0f, -0.5f};
  table.gameAnimation->MoveCardTo(
      card, destination, 0.1f, [this] { events.push_back("start"); }, [this] { events.push_back("end"); });
  Frames(5);
  EXPECT_THAT(events, IsEmpty());
  Frames(1);
  EXPECT_THAT(events, ElementsAre("start"));
  Frames(11);
  EXPECT_NE(card.GetTransform().Position(), destination);
  Frames(1);
  EXPECT_THAT(events, ElementsAre("start", "end"));
  // The comparison is exact: the move must end on the destination itself, not merely close to it.
  EXPECT_EQ(card.GetTransform().Position(), destination);
}

TEST_F(GameAnimationTest, RevealTurnsTheCardUpWithTheFlippingSound) {
  Card& card = CardNamed("QUEEN CLUBS");
  table.gameAnimation->RevealCard(card, [this] { events.push_back("revealed"); });
  // No frame has run yet, so the sound belongs to the call and not to the turn's progress.
  EXPECT_THAT(events, ElementsAre("sound:flipping-card"));
  // Half of the 12-frame turn. The card still counts as face down here and must have changed by
  // the end.
  Frames(6);
  EXPECT_FALSE(card.IsFacedUp());
  Frames(6);
  EXPECT_TRUE(card.IsFacedUp());
  // An angle of 180 degrees about y is face up and 0 is face down; the flag and the angle must
  // agree once the turn is over.
  EXPECT_NEAR(card.GetTransform().EulerAngles().y, 180.0f, 1e-3);
  EXPECT_THAT(events, ElementsAre("sound:flipping-card", "revealed"));
}

TEST_F(GameAnimationTest, HideTurnsTheCardDownSilentlyAfterItsDelay) {
  Card& card = CardNamed("QUEEN CLUBS");
  card.FlipUp();
  table.gameAnimation->HideCard(card, 0.5f, [this] { events.push_back("hidden"); });
  // 30 frames are the whole 0.5 s delay, and the turn itself takes the 12 after it.
  Frames(30);
  EXPECT_TRUE(card.IsFacedUp());
  Frames(12);
  EXPECT_FALSE(card.IsFacedUp());
  EXPECT_NEAR(card.GetTransform().EulerAngles().y, 0.0f, 1e-3);
  // The list holds this single entry, so a flipping sound on the way down would fail the test.
  EXPECT_THAT(events, ElementsAre("hidden"));
}

// Both directions end at the same angle, so only the half-way reading tells them apart. Turning up
// from 0 to 180 reads below 180 one way and above it the other, where the angle wraps round
// through 360; turning down mirrors this.
TEST_F(GameAnimationTest, TheTargetAnglesChooseTheWayTheCardTurns) {
  const FlipCardAnimation flip;
  struct Case {
    const char* name;
    bool startFaceUp;
    bool reveal;
    AnimationOrientation orientation;
    bool halfwayBelow180;
  } const cases[] = {{"up to the right", false, true, AnimationOrientation::RIGHT, false},
                     {"up to the left", false, true, AnimationOrientation::LEFT, true},
                     {"down to the right", true, false, AnimationOrientation::RIGHT, true},
                     {"down to the left", true, false, AnimationOrientation::LEFT, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Card& card = CardNamed("FIVE DIAMONDS");
    // The same card serves all four cases, so its side is set anew before each turn.
    if (c.startFaceUp) {
      card.FlipUp();
    } else {
      card.FlipDown();
    }
    if (c.reveal) {
      flip.RevealCard(card, 0.0f, nullptr, nullptr, c.orientation);
    } else {
      flip.HideCard(card, 0.0f, nullptr, nullptr, c.orientation);
    }
    Frames(6);
    EXPECT_EQ(card.GetTransform().EulerAngles().y < 180.0f, c.halfwayBelow180)
        << card.GetTransform().EulerAngles().y;
    Frames(6);
    EXPECT_EQ(card.IsFacedUp(), c.reveal);
  }
}

TEST_F(GameAnimationTest, TheSelectorKeepsItsPulseWhenItJumpsAndRestartsAfterAHide) {
  GameAnimation& animation = *table.gameAnimation;
  engine::SpriteRenderer& selector = *animation.tableSpotSelector;
  animation.ShowTableSpotSelector({1, 2, 0});
  EXPECT_TRUE(selector.Object().ActiveSelf());
  // It pulses from 0.45 to wholly opaque and back, never fading out of sight over the dimmed table.
  EXPECT_FLOAT_EQ(selector.Alpha(), 0.45f);
  // One way of the pulse takes 42 frames, so 21 bring it about half-way from 0.45 to 1. The loose
  // bounds leave room for easing.
  Frames(21);
  const float pulsing = selector.Alpha();
  EXPECT_GT(pulsing, 0.55f);
  EXPECT_LT(pulsing, 0.95f);

  animation.ShowTableSpotSelector({-3, 4, 0});
  EXPECT_EQ(selector.GetTransform().Position(), glm::vec3(-3, 4, 0));
  // The jump changes the place at once but leaves the alpha where the running pulse had it.
  EXPECT_FLOAT_EQ(selector.Alpha(), pulsing);
  // Had the jump restarted the pulse, it would be half-way up again here instead of at its top.
  Frames(21);
  EXPECT_NEAR(selector.Alpha(), 1.0f, 1e-4);
  // Another 42 frames take it from the top back down to 0.45, completing one full pulse.
  Frames(42);
  EXPECT_NEAR(selector.Alpha(), 0.45f, 1e-4);

  animation.HideTableSpotSelector();
  EXPECT_FALSE(selector.Object().ActiveSelf());
  // Hiding must also stop the tween, or the old pulse would go on changing the alpha beneath the
  // next one.
  EXPECT_FALSE(engine::Tweens().IsTweening(&selector));
  animation.ShowTableSpotSelector({0, 0, 0});
  EXPECT_FLOAT_EQ(selector.Alpha(), 0.45f);
}

TEST_F(GameAnimationTest, TheCoachMarkDarkensAndClearsThenHides) {
  GameAnimation& animation = *table.gameAnimation;
  engine::SpriteRenderer& shade = *animation.coachMarkBackground;
  animation.ShowCoachMarkBackground([this] { events.push_back("shown"); });
  EXPECT_TRUE(shade.Object().ActiveSelf());
  // The shade takes 12 frames, 0.2 s, each way; the callback is due on the twelfth and not before.
  Frames(11);
  EXPECT_THAT(events, IsEmpty());
  Frames(1);
  EXPECT_THAT(events, ElementsAre("shown"));
  EXPECT_FLOAT_EQ(shade.Alpha(), 0.8f);
  EXPECT_FLOAT_EQ(shade.GetColor().r, 0.0f);

  animation.HideCoachMarkBackground([this] { events.push_back("hidden"); });
  Frames(11);
  // The shade stays active until it has faded out, since switching it off earlier would cut the
  // fade short.
  EXPECT_TRUE(shade.Object().ActiveSelf());
  Frames(1);
  EXPECT_FALSE(shade.Object().ActiveSelf());
  EXPECT_FLOAT_EQ(shade.Alpha(), 0.0f);
  EXPECT_THAT(events, ElementsAre("shown", "hidden"));
}

TEST_F(GameAnimationTest, StartUpFixesTheFrameRate) {
  // A rate other than 60 is set first so that the change can be seen. Adding the component leaves
  // it at 30; the rate changes when the first frame runs.
  engine::Time::SetTargetFrameRate(30);
  runtime.GetScene().CreateObject("Start-up").AddComponent<PluginInitializer>();
  EXPECT_EQ(engine::Time::TargetFrameRate(), 30);
  Frames(1);
  EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
}

}  // namespace
}  // namespace game::testing
