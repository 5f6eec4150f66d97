/*
 * Checks the two throttles on player input, one for the UI and one for cards, and the query that
 * tells whether a card of the deck is being tweened. Asking a gate is not a plain read: a yes uses
 * up the input and starts the interval, so the order of the questions matters.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/tween/TweenEngine.h"
#include "game/input/InputChecker.h"
#include "tests/game/support/TableFixture.h"

namespace game::testing {
namespace {

class InputCheckerTest : public TableFixture {
 protected:
  InputCheckerTest() { gates.Reset(); }
  // The gates are shared by the whole program, so one left closed or in mid-interval would spoil
  // later tests.
  ~InputCheckerTest() override { gates.Reset(); }

  InputChecker& gates = InputChecker::Shared();
};

TEST_F(InputCheckerTest, EachGateAcceptsOneInputPerIntervalAndExactlyTheIntervalPasses) {
  struct Case {
    const char* gate;
    std::function<bool()> ask;
    int intervalFrames;
  };
  const Case cases[] = {{"ui", [this] { return gates.IsUIInputAvailable(); }, 30},
                        {"card", [this] { return gates.IsCardInputAvailable(); }, 18}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gate);
    EXPECT_TRUE(c.ask());
    // For the card gate: accepted at frame 0, refused at 17, accepted at 18. The refusal must not
    // restart the interval, or the last question would fail.
    Frames(c.intervalFrames - 1);
    EXPECT_FALSE(c.ask());
    Frames(1);
    EXPECT_TRUE(c.ask());
  }
}

TEST_F(InputCheckerTest, AClosedGateRefusesWithoutUsingUpTheIntervalAndTheGatesAreIndependent) {
  gates.DisableCardInput();
  // If this refusal counted as an input, the question after reopening would fail, since no frame
  // passes in between.
  EXPECT_FALSE(gates.IsCardInputAvailable());
  EXPECT_TRUE(gates.IsUIInputAvailable());
  gates.EnableCardInput();
  EXPECT_TRUE(gates.IsCardInputAvailable());

  gates.DisableUIInput();
  EXPECT_FALSE(gates.IsUIInputEnabled());
  // Longer than the 30 frame interval, so the next refusal can only come from the closed gate.
  Frames(60);
  EXPECT_FALSE(gates.IsUIInputAvailable());
  gates.EnableUIInput();
  EXPECT_TRUE(gates.IsUIInputAvailable());
}

TEST_F(InputCheckerTest, ACardAnimationIsSeenWhileAnyCardIsTweenedPausedIncluded) {
  EXPECT_FALSE(InputChecker::IsThereCardAnimationPlaying(*table.deck));
  // The last card makes the query look through the whole deck.
  Card& lastCard = *table.deck->GetAllCards().back();
  engine::TweenHandle move = engine::Tweens().Move(lastCard.GetTransform(), {1.0f, 1.0f, 0.0f}, 0.2f);
  EXPECT_TRUE(InputChecker::IsThereCardAnimationPlaying(*table.deck));
  // A paused tween makes no progress, so it is still there 30 frames later, while the same 30
  // frames after resuming let it finish.
  move.Pause();
  Frames(30);
  EXPECT_TRUE(InputChecker::IsThereCardAnimationPlaying(*table.deck));
  move.Resume();
  Frames(30);
  EXPECT_FALSE(InputChecker::IsThereCardAnimationPlaying(*table.deck));
}

}  // namespace
}  // namespace game::testing
