/*
 * Checks that a celebration starts by itself after a win and is gone once the match is left. The
 * one test runs three times, each with another way out: exit, new game or restart. It wins by
 * laying the cards directly, waits for the end screen, calls the way out and then looks for
 * anything the celebration left on the cards or in the scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/physics/Rigidbody.h"
#include "engine/tween/TweenEngine.h"
#include "game/animation/EndGameAnimation.h"
#include "game/table/Card.h"
#include "game/table/Deck.h"
#include "tests/game/table/GameHandlerFixture.h"

namespace game::testing {
namespace {

constexpr const char* SUITS[] = {"SPADES", "HEARTS", "CLUBS", "DIAMONDS"};
constexpr const char* RANKS[] = {"ACE",   "TWO",  "THREE", "FOUR", "FIVE",  "SIX", "SEVEN",
                                 "EIGHT", "NINE", "TEN",   "JACK", "QUEEN", "KING"};

// One way of ending the won match; name becomes the suffix of the test's name, so it must be
// unique and hold no spaces.
struct Leaving {
  const char* name;
  std::function<void(GameHandler&)> leave;
};

// The match controller as the scene wires it: a won match plays a celebration, and whatever ends the won
// match takes it off the table.
class EndGameHandOverTest : public GameHandlerFixture, public ::testing::WithParamInterface<Leaving> {
 protected:
  // The handler must be ready before the dealt cards are cleared away; only then are all 52 free
  // to be laid on the foundations.
  void WinByHand() {
    RunUntilReady();
    ClearTable();
    for (int suit = 0; suit < 4; ++suit) {
      for (const char* rank : RANKS) Lay(FoundationAt(suit), {std::string(rank) + " " + SUITS[suit]}, 0);
    }
  }
  EndGameAnimation& EndGame() const { return *dynamic_cast<EndGameAnimation*>(handler->endGameAnimation); }
  // Either sign is enough, running animation ids or a rigidbody on some card, so the test need not
  // know which celebration was started.
  bool SomethingCelebrates() const {
    if (EndGame().currentAnimationsID.has_value()) return true;
    for (const Card* card : table.deck->GetAllCards()) {
      if (card->GetRigidbody() != nullptr) return true;
    }
    return false;
  }
};

TEST_P(EndGameHandOverTest, AWonMatchCelebratesUntilTheMatchIsLeftOrANewOneStarts) {
  // EndGame() dereferences the same cast, so a wrong type must stop the test here.
  ASSERT_NE(dynamic_cast<EndGameAnimation*>(handler->endGameAnimation), nullptr);
  WinByHand();
  Seconds(0.6);
  ASSERT_TRUE(screens.endGameShown);
  EXPECT_TRUE(SomethingCelebrates());

  GetParam().leave(*handler);
  // The leftovers are looked for one frame after the match is left, not within the same call.
  Frames(1);
  for (const Card* card : table.deck->GetAllCards())
    EXPECT_EQ(card->GetRigidbody(), nullptr) << card->ToString();
  for (const char* leftover : {"TableBoxCollider", "MillOfCards", "ZembraFigure"})
    EXPECT_EQ(runtime.GetScene().Find(leftover, true), nullptr) << leftover;
  EXPECT_EQ(EndGame().tableBoxCollider, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Ways, EndGameHandOverTest,
                         ::testing::Values(Leaving{"ExitGame", [](GameHandler& match) { match.ExitGame(); }},
                                           Leaving{"NewGame", [](GameHandler& match) { match.NewGame(); }},
                                           Leaving{"RestartGame",
                                                   [](GameHandler& match) { match.RestartGame(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::testing
