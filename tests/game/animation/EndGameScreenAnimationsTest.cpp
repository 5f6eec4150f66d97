/*
 * Runs the record mark of the end-of-match screen through its animator states: hidden at first,
 * stamped in on a new record, hidden again on reset. The fixture builds a small screen with the
 * real animator graph, and the tests step it frame by frame, reading the mark's scale and alpha.
 * They also cover a reset with no record shown and a screen that has no animator.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/animation/EndGameScreenAnimations.h"
#include "scene/screens/NewRecordAnimatorGraph.h"

namespace game::testing {
namespace {

constexpr int STAMP_FRAMES = 21;  // NewRecordAnimatorGraph::STAMP_SECONDS

// The end-of-match screen's record mark on the scene's animator graph.
class EndGameScreenAnimationsTest : public ::testing::Test {
 protected:
  // The order counts: the graph is made with the path "Panel/Record" under the screen, so the mark
  // is created first, and EndGameScreenAnimations throws if its object has no animator yet. The
  // closing frame lets the graph start, after which the mark is hidden.
  EndGameScreenAnimationsTest() {
    engine::SceneObject& screen = runtime.GetScene().CreateObject("EndGame Screen");
    screen.AddComponent<engine::ui::Canvas>();
    engine::SceneObject& panel = runtime.GetScene().CreateObject("Panel", &screen.GetTransform());
    mark = &runtime.GetScene().CreateObject("Record", &panel.GetTransform());
    mark->AddComponent<engine::ui::Image>();
    animator = &screen.AddComponent<engine::Animator>(scene::NewRecordAnimatorGraph::Make("Panel/Record"));
    animations = &screen.AddComponent<EndGameScreenAnimations>();
    runtime.AdvanceFrames(1);
  }

  float MarkScale() const { return mark->GetTransform().LocalScale().x; }
  float MarkAlpha() const { return mark->Get<engine::ui::Image>()->Alpha(); }

  engine::Runtime runtime{engine::Runtime::Options{}};
  engine::SceneObject* mark = nullptr;
  engine::Animator* animator = nullptr;
  EndGameScreenAnimations* animations = nullptr;
};

TEST_F(EndGameScreenAnimationsTest, TheMarkStartsHiddenStampsItselfInAndStaysUntilTheReset) {
  EXPECT_FALSE(mark->ActiveSelf());

  animations->ShowNewRecord();
  EXPECT_TRUE(animator->IsInState(EndGameScreenAnimations::SHOW_NEW_RECORD));
  EXPECT_TRUE(mark->ActiveSelf());
  EXPECT_FLOAT_EQ(MarkScale(), scene::NewRecordAnimatorGraph::STAMP_START_SCALE);
  EXPECT_FLOAT_EQ(MarkAlpha(), 0.0f);
  // The state's first frame shows it at its start; the clip runs from the next.
  runtime.AdvanceFrames(1);
  EXPECT_FLOAT_EQ(MarkAlpha(), 0.0f);

  // Integer division gives 10 of the 21 frames here, and the subtraction further down gives the
  // other 11, so both steps together make exactly one whole clip.
  runtime.AdvanceFrames(STAMP_FRAMES / 2);
  EXPECT_LT(MarkScale(), scene::NewRecordAnimatorGraph::STAMP_START_SCALE);
  EXPECT_GT(MarkAlpha(), 0.0f);
  EXPECT_LT(MarkAlpha(), 1.0f);

  runtime.AdvanceFrames(STAMP_FRAMES - STAMP_FRAMES / 2);
  EXPECT_FLOAT_EQ(MarkScale(), 1.0f);
  EXPECT_FLOAT_EQ(MarkAlpha(), 1.0f);
  // Five seconds is far longer than the clip, so this shows that the state neither loops nor times
  // out.
  runtime.Advance(5.0);
  EXPECT_TRUE(mark->ActiveSelf()) << "the mark stays while the screen is shown";
  EXPECT_FLOAT_EQ(MarkScale(), 1.0f);

  animations->HideNewRecord();
  // The reset takes effect when the animator next steps, so a frame is needed before looking at
  // the mark.
  runtime.AdvanceFrames(1);
  EXPECT_FALSE(mark->ActiveSelf());
  EXPECT_TRUE(animator->IsInState(scene::NewRecordAnimatorGraph::HIDDEN));
}

// The screen resets the mark whenever it is left, with a record or without one.
TEST_F(EndGameScreenAnimationsTest, AResetWithoutARecordDoesNotHideTheNextRecord) {
  // This reset comes while the mark is already hidden, so there is nothing to take away.
  animations->HideNewRecord();
  runtime.AdvanceFrames(1);
  EXPECT_FALSE(mark->ActiveSelf());
  // The trigger has to be used up even in the hidden state; one left set would fire after the next
  // ShowNewRecord and hide that record at once.
  EXPECT_FALSE(animator->IsTriggerSet(EndGameScreenAnimations::RESET_END_GAME_TRIGGER));

  animations->ShowNewRecord();
  // One frame shows the state's start and 21 play the clip, which gives a leftover reset time to
  // do its harm.
  runtime.AdvanceFrames(STAMP_FRAMES + 1);
  EXPECT_TRUE(mark->ActiveSelf());
  EXPECT_TRUE(animator->IsInState(EndGameScreenAnimations::SHOW_NEW_RECORD));
}

TEST_F(EndGameScreenAnimationsTest, AScreenWithoutAnAnimatorIsRefused) {
  // The missing animator is reported while the component is being added, before any frame runs.
  engine::SceneObject& bare = runtime.GetScene().CreateObject("Bare Screen");
  EXPECT_THROW(bare.AddComponent<EndGameScreenAnimations>(), std::logic_error);
}

}  // namespace
}  // namespace game::testing
