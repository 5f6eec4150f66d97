/*
 * Follows a score change from the balloon at the played spot to the counter at the top of the HUD.
 * StartAnimation borrows a balloon from the repository's pool, which springs up, rises, darts to
 * the counter and goes back to the pool; then the counter glows, counts to the new score and goes
 * dark. The frame constants mark these stages, and the tests step from one to the next. Other
 * tests cover overlapping changes, growth of the pool, and a clear in mid-flight.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/animation/GameScoreAnimation.h"
#include "game/resources/AnimationRepository.h"
#include "game/resources/GameScoreBalloonAnimation.h"
#include "game/resources/GameScoreBalloonViewHandler.h"
#include "game/resources/PoolingObject.h"
#include "game/resources/ResourcePool.h"
#include "tests/game/resources/ResourcesFixture.h"

namespace game::testing {
namespace {

// Frames of 1/60 s from a score change: the rise ends, the balloon lands on the counter, the count ends.
constexpr int GROWN_FRAME = 18;
// 0.6 s after the change; the balloon then stands 150 above its origin.
constexpr int RISEN_FRAME = 36;
// 0.7 s after the change, so the dart to the counter takes the 6 frames after the rise.
constexpr int LANDING_FRAME = 42;
// Frame 66: the count runs for 24 frames, 0.4 s, and starts when the balloon lands.
constexpr int COUNTED_FRAME = LANDING_FRAME + 24;
// Frame 78: the glow needs 12 frames to fade once the count is done.
constexpr int GLOW_OUT_FRAME = COUNTED_FRAME + 12;

const glm::vec3 ORIGIN{300.0f, 700.0f, 0.0f};

// Positions reached by tweens or through parent transforms carry rounding errors, so they are
// compared to a thousandth.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// The HUD as the game screen has it: the score counter at its top, the glow behind it and the score
// animation over them; the balloons come from the real repository. It is left without a canvas, so
// nothing is drawn: the fixture's data folder has no fonts, and a font that fails to open stays failed
// for every later test.
class GameScoreAnimationTest : public ResourcesFixture {
 protected:
  // Glow and counter share the same anchors and offset, so they lie on top of each other. The glow
  // starts at alpha 0, which lets a test tell a lit glow from one that was never touched.
  GameScoreAnimationTest() {
    engine::SceneObject& hud = GetScene().CreateObject("HUD");
    engine::SceneObject& bright = GetScene().CreateObject("Score Glow", &hud.GetTransform());
    engine::ui::RectTransform::Of(bright).SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    engine::ui::RectTransform::Of(bright).SetAnchoredPosition({0.0f, -100.0f});
    auto& glow = bright.AddComponent<engine::ui::Image>();
    glow.SetAlpha(0.0f);
    engine::SceneObject& counter = GetScene().CreateObject("Score", &hud.GetTransform());
    engine::ui::RectTransform::Of(counter).SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    engine::ui::RectTransform::Of(counter).SetAnchoredPosition({0.0f, -100.0f});
    auto& text = counter.AddComponent<engine::ui::Text>();
    text.SetText("0");

    animation = &hud.AddComponent<GameScoreAnimation>();
    animation->hudTransform = &hud.GetTransform();
    animation->gameScoreText = &text;
    animation->gameScoreBright = &glow;
  }

  engine::ui::Text& Counter() const { return *animation->gameScoreText; }
  float Glow() const { return animation->gameScoreBright->Alpha(); }
  glm::vec3 CounterPosition() const { return Counter().GetTransform().Position(); }
  const ResourcePool& Pool() const { return *AnimationRepository::AnimatedGameScoreBalloonResourcePool(); }
  // The newest balloon is last in the list, so this must be called while one is flying; a landed
  // balloon leaves the list. Landing or clearing only deactivates the object, so a test may keep
  // the reference.
  engine::SceneObject& LastBalloon() const { return animation->ActiveAnimation().back()->Object(); }

  GameScoreAnimation* animation = nullptr;
};

TEST_F(GameScoreAnimationTest, TheBalloonShowsThePointsOfTheChangeOnTheLookOfAGainOrALoss) {
  struct Case {
    int oldScore;
    int newScore;
    const char* text;
    bool lost;
  };
  // The three cases are a gain, a loss and no change. A change of 0 has no plus sign and takes the
  // look of a gain.
  for (const Case c : {Case{100, 110, "+10", false}, Case{100, 98, "-2", true}, Case{-52, -52, "0", false}}) {
    SCOPED_TRACE(c.text);
    animation->StartAnimation(ORIGIN, c.oldScore, c.newScore);
    engine::SceneObject& balloon = LastBalloon();
    const GameScoreBalloonViewHandler& view = *balloon.Get<GameScoreBalloonViewHandler>();

    EXPECT_EQ(view.gameScoreBalloonText->GetText(), c.text);
    EXPECT_EQ(view.gameScoreBalloon->GetSprite(),
              c.lost ? view.subtractGameScoreBalloon : view.addGameScoreBalloon);
    EXPECT_EQ(view.gameScoreBalloonText->GetColor(),
              c.lost ? view.subtractGameScoreBalloonTextColor : view.addGameScoreBalloonTextColor);
    EXPECT_EQ(balloon.GetTransform().Parent(), animation->hudTransform);
    // The balloon becomes a child of the HUD yet keeps the given world position.
    ExpectNear(balloon.GetTransform().Position(), ORIGIN);
  }
}

TEST_F(GameScoreAnimationTest, TheBalloonSpringsUpRisesAndReachesTheCounterSevenTenthsOfASecondLater) {
  animation->StartAnimation(ORIGIN, 0, 10);
  engine::SceneObject& balloon = LastBalloon();
  engine::Transform& transform = balloon.GetTransform();
  EXPECT_EQ(transform.LocalScale(), glm::vec3(0.0f)) << "it springs up from nothing";

  Frames(GROWN_FRAME);
  EXPECT_EQ(transform.LocalScale(), glm::vec3(1.0f));
  EXPECT_GT(transform.Position().y, ORIGIN.y);
  // At frame 18 the growth is over but the rise, which lasts until frame 36, is not.
  EXPECT_LT(transform.Position().y, ORIGIN.y + 150.0f);

  Frames(RISEN_FRAME - GROWN_FRAME);
  ExpectNear(transform.Position(), ORIGIN + glm::vec3(0.0f, 150.0f, 0.0f));

  // This stops at frame 41, one before the landing, to show that nothing of the landing happens
  // early.
  Frames(LANDING_FRAME - 1 - RISEN_FRAME);
  EXPECT_TRUE(balloon.ActiveSelf());
  EXPECT_LT(transform.LocalScale().x, 1.0f) << "it shrinks as it darts to the counter";
  EXPECT_EQ(Counter().GetText(), "0") << "the count waits for the balloon";
  EXPECT_EQ(animation->ActiveAnimation().size(), 1u);

  Frames(1);
  EXPECT_FALSE(balloon.ActiveSelf());
  // The balloon is already inactive, but its transform still shows where the flight ended.
  ExpectNear(transform.Position(), CounterPosition());
  EXPECT_TRUE(animation->ActiveAnimation().empty());
  // The pool starts with two balloons, so two idle ones mean that the borrowed one is back.
  EXPECT_EQ(Pool().Pool().size(), 2u) << "back in its pool";
}

TEST_F(GameScoreAnimationTest, TheCounterGlowsCountsToTheNewScoreAndGoesDark) {
  struct Case {
    int oldScore;
    int newScore;
  };
  for (const Case c : {Case{0, 10}, Case{10, 8}, Case{-52, -47}, Case{40, 40}, Case{0, 700}}) {
    SCOPED_TRACE(std::to_string(c.oldScore) + " to " + std::to_string(c.newScore));
    Counter().SetText(std::to_string(c.oldScore));
    animation->StartAnimation(ORIGIN, c.oldScore, c.newScore);
    // Frame 54, half-way through the count that runs from frame 42 to 66.
    Frames(LANDING_FRAME + 12);
    EXPECT_EQ(Glow(), 1.0f);
    const int halfway = std::stoi(Counter().GetText());
    // The smaller and larger score are the bounds, so the check holds for counting up as well as
    // down and for 40 to 40, where only 40 is allowed.
    EXPECT_GE(halfway, std::min(c.oldScore, c.newScore));
    EXPECT_LE(halfway, std::max(c.oldScore, c.newScore));
    // With small steps the rounded number may already show the goal half-way, so this is asked
    // only of gains of 10 or more, here 0 to 10 and 0 to 700.
    if (c.newScore - c.oldScore >= 10) {
      EXPECT_LT(halfway, c.newScore) << "still counting";
    }

    Frames(COUNTED_FRAME - (LANDING_FRAME + 12));
    EXPECT_EQ(Counter().GetText(), std::to_string(c.newScore));
    EXPECT_EQ(Glow(), 1.0f);
    // The next case starts only after the glow is out, so no count of this one can write into it.
    Frames(GLOW_OUT_FRAME - COUNTED_FRAME);
    EXPECT_EQ(Glow(), 0.0f);
    EXPECT_EQ(Counter().GetText(), std::to_string(c.newScore));
  }
}

TEST_F(GameScoreAnimationTest, OfTwoOverlappingCountsTheOneEndingLastLeavesItsValueAndTheGlowGoesOut) {
  struct Case {
    int second;
    int gapFrames;
  };
  // Both write the counter while they run; from 24 frames apart the first has ended before the second
  // begins to count.
  for (const Case c : {Case{15, 6}, Case{8, 6}, Case{2, 1}, Case{-20, 12}, Case{30, 30}}) {
    SCOPED_TRACE(std::to_string(c.second) + " after " + std::to_string(c.gapFrames) + " frames");
    Counter().SetText("0");
    animation->StartAnimation(ORIGIN, 0, 10);
    Frames(c.gapFrames);
    animation->StartAnimation(ORIGIN + glm::vec3(200.0f, 0.0f, 0.0f), 10, c.second);
    EXPECT_EQ(animation->ActiveAnimation().size(), 2u);

    // Together with the gap this reaches frame 66, where the first count ends.
    Frames(COUNTED_FRAME - c.gapFrames);
    // With a gap of 30 the second balloon lands at frame 30 + 42 = 72, so at frame 66 nothing has
    // written over the 10 yet.
    if (c.gapFrames >= 24) {
      EXPECT_EQ(Counter().GetText(), "10") << "the first count has ended on its value";
    }
    // The second change runs the same course later by the gap, so its count ends at frame 66 plus
    // the gap, and its value must be the one left standing.
    Frames(c.gapFrames);
    EXPECT_EQ(Counter().GetText(), std::to_string(c.second));
    // A further 78 frames outlast both fades, so a late write from the first change would show up
    // here.
    Frames(GLOW_OUT_FRAME);
    EXPECT_EQ(Counter().GetText(), std::to_string(c.second));
    EXPECT_EQ(Glow(), 0.0f) << "no glow is left lit";
  }
}

TEST_F(GameScoreAnimationTest, AThirdBalloonWhileTwoFlyGrowsThePoolByTenAndAllThreeComeBack) {
  // All three start within the same frame, so none can land and be lent out again for the next.
  for (int change = 0; change < 3; ++change) animation->StartAnimation(ORIGIN, change, change + 1);
  std::set<engine::SceneObject*> flying;
  for (PoolingObject* balloon : animation->ActiveAnimation()) flying.insert(&balloon->Object());
  EXPECT_EQ(flying.size(), 3u) << "each change flies its own balloon";
  // Balloons in flight are children of the HUD and not of the pool's parent, so the three are
  // added back: 9 + 3 = 12.
  EXPECT_EQ(Pool().GetParent().ChildCount() + 3, 12) << "2 made at start, 10 more for the third";
  EXPECT_EQ(Pool().Pool().size(), 9u);

  Frames(LANDING_FRAME);
  EXPECT_TRUE(animation->ActiveAnimation().empty());
  EXPECT_EQ(Pool().Pool().size(), 12u);
  // A returned balloon is also put back under the pool's parent, so all 12 are its children again.
  EXPECT_EQ(Pool().GetParent().ChildCount(), 12);
}

TEST_F(GameScoreAnimationTest, ClearingWithOneBalloonInFlightReturnsExactlyThatOneAndStopsTheCount) {
  animation->StartAnimation(ORIGIN, 0, 10);
  engine::SceneObject& landed = LastBalloon();
  Frames(30);
  animation->StartAnimation(ORIGIN, 10, 30);
  engine::SceneObject& flying = LastBalloon();
  ASSERT_NE(&landed, &flying);
  // This is 18 frames on, at frame 48: the first balloon landed at frame 42 and its count is 6
  // frames in, while the second is at frame 18 of its own flight.
  Frames(LANDING_FRAME - 30 + 6);
  ASSERT_FALSE(landed.ActiveSelf());
  ASSERT_EQ(animation->ActiveAnimation().size(), 1u);
  // The number is read in the middle of the count, so it is whatever the counter showed when the
  // match was cleared.
  const std::string counted = Counter().GetText();

  animation->Clear();
  EXPECT_TRUE(animation->ActiveAnimation().empty());
  EXPECT_FALSE(flying.ActiveSelf());
  const std::vector<engine::SceneObject*>& idle = Pool().Pool();
  EXPECT_EQ(idle.size(), 2u);
  // Comparing as sets catches a balloon that is in the pool twice: the size would still be 2, but
  // one of the pair would be missing.
  EXPECT_EQ(std::set<engine::SceneObject*>(idle.begin(), idle.end()),
            (std::set<engine::SceneObject*>{&landed, &flying}));
  EXPECT_EQ(Glow(), 0.0f);

  // Long past where the flight and both counts would have ended.
  Frames(3 * COUNTED_FRAME);
  // A callback left over from the flying balloon would start its count to 30, and an unstopped
  // first count would run on to 10.
  EXPECT_EQ(Counter().GetText(), counted) << "no count of the cleared match lands on the counter";
  EXPECT_EQ(Pool().Pool().size(), 2u) << "a returned balloon is never returned again";

  animation->StartAnimation(ORIGIN, 0, 1);
  animation->StartAnimation(ORIGIN, 1, 2);
  // Two changes at once must get two objects; a balloon returned twice would be lent to both.
  EXPECT_NE(&animation->ActiveAnimation()[0]->Object(), &animation->ActiveAnimation()[1]->Object());
  // The pool is empty but has not grown, as two balloons were enough for two changes.
  EXPECT_EQ(Pool().Pool().size(), 0u);
  Frames(LANDING_FRAME);
  EXPECT_EQ(Pool().Pool().size(), 2u);
}

TEST_F(GameScoreAnimationTest, ABalloonLentAgainSpringsUpFromNothingWhereverItsLastFlightStopped) {
  animation->StartAnimation(ORIGIN, 0, 10);
  engine::SceneObject& balloon = LastBalloon();
  Frames(GROWN_FRAME);
  animation->Clear();
  // Clear takes the balloon back without resetting its scale, so the next start has to do that.
  // This line makes sure there is something to reset.
  ASSERT_EQ(balloon.GetTransform().LocalScale(), glm::vec3(1.0f));

  // The pool lends the last copy it took back first.
  animation->StartAnimation(ORIGIN, 10, 20);
  // The rest only means something if the very same balloon was lent again.
  ASSERT_EQ(&LastBalloon(), &balloon);
  EXPECT_EQ(balloon.GetTransform().LocalScale(), glm::vec3(0.0f));
  Frames(LANDING_FRAME);
  EXPECT_FALSE(balloon.ActiveSelf());
}

// Despite the name the call makes the balloon grow, here straight on one from the repository
// without the score animation. It takes 4 frames, and the callback comes once, together with the
// full size.
TEST_F(GameScoreAnimationTest, HidingABalloonGrowsItToFullSizeAndThenCallsBack) {
  GameScoreBalloonAnimation& balloon = *AnimationRepository::GetAnimatedGameScoreBalloon();
  int calls = 0;
  balloon.HideGameScoreBalloon([&calls] { ++calls; });
  Frames(3);
  EXPECT_GT(balloon.GetTransform().LocalScale().x, 0.0f);
  EXPECT_EQ(calls, 0);
  Frames(1);
  EXPECT_EQ(balloon.GetTransform().LocalScale(), glm::vec3(1.0f));
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace game::testing
