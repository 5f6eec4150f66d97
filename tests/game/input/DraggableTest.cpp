/*
 * Drives a draggable canvas square with injected touches and checks where it sits and which table
 * collider, if any, each release reports. DropRecorder is the component under test: it answers
 * whether a drag is allowed and keeps the transform that each drop hands over. A test sets the
 * layer mask, sends a press, one or more moves and a lift in that order, then reads the recorded
 * drops or the square's position. One square serves all the cases of a loop, so each case has to
 * put it back and clear the drops first.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/input/Draggable.h"
#include "scene/TableLayout.h"
#include "tests/game/input/CardInputFixture.h"

namespace game::testing {
namespace {

// Separate bits for cards and table spots, so that a case can admit one, both by or-ing them, or
// everything else by complementing the pair.
constexpr std::uint32_t CARDS = scene::TableLayout::CARDS_LAYER_MASK;
constexpr std::uint32_t SPOTS = scene::TableLayout::TABLE_SPOT_LAYER_MASK;

// Keeps every drop it is told of, and lets the test decide whether it may be dragged.
class DropRecorder : public Draggable {
 public:
  bool draggable = true;
  // A null entry is a drop that hit nothing; an empty list means that no drop took place at all.
  std::vector<engine::Transform*> drops;

 protected:
  bool IsDraggable() const override { return draggable; }
  void OnDrop(engine::Transform* hit) override { drops.push_back(hit); }
};

// A square on a canvas over the real table, with the event system that turns the injected touches into
// drags. The square rests at HOME, off the table's spots, raised off the canvas plane so that a drag
// shows it is put back on it.
class DraggableTest : public CardInputFixture {
 protected:
  static constexpr glm::vec3 HOME{540.0f, 150.0f, 3.0f};

  DraggableTest() {
    engine::SceneObject& canvasObject = runtime.GetScene().CreateObject("Canvas");
    canvasObject.AddComponent<engine::ui::Canvas>();
    runtime.GetScene().CreateObject("EventSystem").AddComponent<engine::ui::EventSystem>();
    engine::SceneObject& square = runtime.GetScene().CreateObject("Square", &canvasObject.GetTransform());
    engine::ui::RectTransform& rect = engine::ui::RectTransform::Of(square);
    // With both anchors on one point the size delta is the square's own size, and the middle pivot
    // makes its position its centre. A finger may therefore land up to 60 units from HOME on
    // either axis and still grab it.
    rect.SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
    rect.SetPivot(glm::vec2(0.5f));
    rect.SetSizeDelta({120.0f, 120.0f});
    square.AddComponent<engine::ui::Image>();
    draggable = &square.AddComponent<DropRecorder>();
    GoHome();
    Frames(1);
  }

  void GoHome() { draggable->GetTransform().SetPosition(HOME); }
  float DistanceFrom(const glm::vec3& place) const {
    return glm::distance(draggable->GetTransform().Position(), place);
  }

  // Picks the square up at its middle and lets it go where the finger ends.
  void DragFromHomeAndLift(glm::vec2 finger) {
    GoHome();
    Press(glm::vec2(HOME));
    MoveTo(finger);
    Lift(finger);
  }

  DropRecorder* draggable = nullptr;
};

// The grab is 40 right of and 30 below the centre, inside the 60 units of half width. The expected
// depth is 0 while HOME has 3, so a square left at its old depth would miss the tolerance by far.
TEST_F(DraggableTest, TheSquareSitsUnderTheFingerAtEveryMoveWhereverItWasGrabbed) {
  // Grabbed off its middle: the square jumps to the finger instead of keeping the offset.
  Press(glm::vec2(HOME) + glm::vec2(40.0f, -30.0f));
  // The second move is only 10 by 5 units away from the first, so a drag that skipped small steps
  // would be caught here.
  for (const glm::vec2 finger :
       {glm::vec2(300.0f, 900.0f), glm::vec2(310.0f, 905.0f), glm::vec2(800.0f, 1800.0f)}) {
    MoveTo(finger);
    EXPECT_LT(DistanceFrom(glm::vec3(finger, 0.0f)), 1e-3f);
  }
  Lift(glm::vec2(800.0f, 1800.0f));
  EXPECT_LT(DistanceFrom(glm::vec3(800.0f, 1800.0f, 0.0f)), 1e-3f);
}

TEST_F(DraggableTest, ADropReportsTheColliderUnderTheFingerOnlyWhenItsLayerIsInTheMask) {
  struct Case {
    const char* what;
    std::uint32_t mask;
    glm::vec3 world;
    engine::Transform* expected;
  };
  // The nine lies on pile 2, so at this one point both a card and a pile are under the finger, and
  // the mask alone decides which of them is reported.
  const glm::vec3 nine = nineDiamonds.GetTransform().Position();
  const glm::vec3 emptyPile = PileAt(4).GetTransform().Position();
  const glm::vec3 emptyFoundation = FoundationAt(0).GetTransform().Position();
  const Case cases[] = {
      {"a card, cards in the mask", CARDS, nine, &nineDiamonds.GetTransform()},
      {"the pile under a card, spots in the mask", SPOTS, nine, &PileAt(2).GetTransform()},
      {"an empty pile, spots in the mask", SPOTS, emptyPile, &PileAt(4).GetTransform()},
      {"an empty foundation, both in the mask", CARDS | SPOTS, emptyFoundation,
       &FoundationAt(0).GetTransform()},
      {"an empty foundation, only cards in the mask", CARDS, emptyFoundation, nullptr},
      {"a card, every other layer in the mask", ~(CARDS | SPOTS), nine, nullptr},
      {"a card, the mask left empty", 0u, nine, nullptr},
      {"bare table, every layer in the mask", engine::PhysicsWorld::ALL_LAYERS, BARE_TABLE, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    draggable->LayerMask = c.mask;
    draggable->drops.clear();
    DragFromHomeAndLift(ScreenPointOf(c.world));
    // Comparing the whole list checks two things at once: what was hit, and that one lift makes
    // exactly one drop. Where nothing should be hit, that is a single null entry and not an empty
    // list.
    EXPECT_EQ(draggable->drops, std::vector<engine::Transform*>{c.expected});
  }
}

// The same mask and point report the nine when the main camera is there, so the null here comes
// from the camera alone. The drop itself must still be reported once.
TEST_F(DraggableTest, WithoutAMainCameraADropReportsNone) {
  draggable->LayerMask = CARDS;
  camera->SetMain(false);
  DragFromHomeAndLift(ScreenPointOf(nineDiamonds));
  EXPECT_EQ(draggable->drops, std::vector<engine::Transform*>{nullptr});
}

TEST_F(DraggableTest, ASquareThatWillNotBeDraggedStaysWhereItLastWasAndDropsNothing) {
  struct Case {
    const char* what;
    bool followsTheFirstMove;
  };
  const glm::vec2 firstMove(300.0f, 900.0f);
  for (const Case& c : {Case{"never draggable", false}, Case{"no longer draggable after one move", true}}) {
    SCOPED_TRACE(c.what);
    draggable->LayerMask = CARDS;
    draggable->drops.clear();
    // The first case refuses from the press on. The second allows the press and the first move,
    // and is refused just before the second move.
    draggable->draggable = c.followsTheFirstMove;
    GoHome();
    Press(glm::vec2(HOME));
    MoveTo(firstMove);
    draggable->draggable = false;
    MoveTo(ScreenPointOf(nineDiamonds));
    Lift(ScreenPointOf(nineDiamonds));
    // A refused square keeps even HOME's depth of 3, while the one that followed a move stays at
    // (300, 900, 0).
    EXPECT_LT(DistanceFrom(c.followsTheFirstMove ? glm::vec3(firstMove, 0.0f) : HOME), 1e-3f);
    // The finger lifts over the nine with cards in the mask, so a drop that slipped through would
    // show up here.
    EXPECT_TRUE(draggable->drops.empty());
  }
}

}  // namespace
}  // namespace game::testing
