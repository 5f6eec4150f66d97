/*
 * Checks the endless pulse of a card's highlighter and how hiding ends it. The fixture clones a
 * card and creates a highlighter on the clone; the tests start the pulse, step whole frames and
 * read the alpha at its turning points.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenEngine.h"
#include "game/animation/CardHighlightAnimation.h"
#include "game/table/CardHighlighter.h"
#include "tests/game/support/TableFixture.h"

namespace game::testing {
namespace {

class CardHighlightAnimationTest : public TableFixture {
 protected:
  CardHighlightAnimationTest()
      : copy(CardNamed("TEN SPADES").Clone()), highlighter(copy.CreateHighlighter()) {}

  // Must stay declared before highlighter, which is created from it in the initializer list.
  Card& copy;
  CardHighlighter& highlighter;
  const CardHighlightAnimation pulse{};
};

TEST_F(CardHighlightAnimationTest, ShowsTheCopyAndPulsesBetweenNothingAndItsPeak) {
  // A non-zero alpha beforehand proves that starting the pulse resets it to zero.
  highlighter.SetAlpha(0.6f);
  pulse.StartAnimation(highlighter);
  EXPECT_TRUE(copy.Object().ActiveSelf());
  EXPECT_FLOAT_EQ(highlighter.Alpha(), 0.0f);
  Frames(24);
  EXPECT_NEAR(highlighter.Alpha(), 0.7f, 1e-4);
  Frames(24);
  EXPECT_NEAR(highlighter.Alpha(), 0.0f, 1e-4);
  Frames(24);
  EXPECT_NEAR(highlighter.Alpha(), 0.7f, 1e-4) << "without end";
}

TEST_F(CardHighlightAnimationTest, HidingStopsThePulseAndFadesOut) {
  pulse.StartAnimation(highlighter);
  Frames(12);
  const float midway = highlighter.Alpha();
  ASSERT_GT(midway, 0.3f);
  pulse.HideCardAndHighlighter(highlighter);
  EXPECT_FLOAT_EQ(highlighter.Alpha(), midway);
  // Frame 24 from the start is where a pulse still running would reach its 0.7 peak, so zero here
  // shows that the fade replaced it.
  Frames(12);
  EXPECT_FLOAT_EQ(highlighter.Alpha(), 0.0f);
  EXPECT_FALSE(engine::Tweens().IsTweening(&highlighter.HighlighterSpriteRenderer()));
  Frames(24);
  EXPECT_FLOAT_EQ(highlighter.Alpha(), 0.0f);
}

}  // namespace
}  // namespace game::testing
