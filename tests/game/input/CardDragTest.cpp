/*
 * Drives whole drags through the table's touch handling and checks where the cards end up, which
 * spot is lit and what is saved as a movement. A typical test presses the seven's grip, carries
 * the card over a spot, lifts with the finger offset for the held card, and waits for the landing
 * before it reads the piles. The fixture leaves move by touch off, so a short touch here is a drop
 * and not a tap. Tests that touch again wait first, since the table ignores touches that follow
 * too closely.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/rules/PlayerMovement.h"
#include "tests/game/input/CardInputFixture.h"

namespace game::testing {
namespace {

using engine::TouchPhase;

class CardDragTest : public CardInputFixture {
 protected:
  // Grabs the run SEVEN HEARTS + SIX SPADES by the strip of the seven that shows above the six.
  glm::vec2 SevenHeartsGrip() const {
    return ScreenPointOf(sevenHearts.GetTransform().Position() + glm::vec3(0.0f, 0.9f, 0.0f));
  }

  // The deck is the parent of the grabbed card alone. Cards carried with it hang on the card
  // before them, so this is false for the six while the seven is held.
  bool IsHeld(const Card& card) const { return card.GetTransform().Parent() == &table.deck->GetTransform(); }

  std::vector<Card*> PileCards(int index) const { return PileAt(index).GetAllAttachedCards(); }
};

TEST_F(CardDragTest, TheHeldCardRidesAFifthOfAnInchAboveTheFingerInTheFrameTheFingerMoves) {
  struct Case {
    const char* view;
    bool orthographic;
  };
  for (const Case& c : {Case{"perspective", false}, Case{"orthographic", true}}) {
    SCOPED_TRACE(c.view);
    // The switch is not undone, so the perspective case has to come first.
    if (c.orthographic) camera->SetOrthographic(12.5f, 0.3f, 1000.0f);
    const float depthBefore = sevenHearts.GetTransform().Position().z;
    Press(SevenHeartsGrip());
    const glm::vec2 finger = ScreenPointOf(glm::vec3(0.0f, -4.0f, 0.0f));
    MoveTo(finger);
    // The lead is measured in pixels from the screen's density, not in world units: at 160 dpi the
    // card rides 32 pixels above the finger, whichever projection is used.
    const glm::vec2 expected = finger + glm::vec2(0.0f, engine::Input::Current().Dpi() * 0.2f);
    EXPECT_LT(glm::distance(ScreenPointOf(sevenHearts), expected), 0.5f);
    // Following the finger must not pull the card towards the camera or away from it.
    EXPECT_NEAR(sevenHearts.GetTransform().Position().z, depthBefore, 1e-3f);
    Lift(finger);
    WaitForLanding();
    WaitForNextTouch();
  }
}

TEST_F(CardDragTest, ARunDroppedWhereItMayNotGoReturnsAsARunAndRecordsNothing) {
  Press(SevenHeartsGrip());
  EXPECT_TRUE(IsHeld(sevenHearts));
  DragCardOver(nineDiamonds.GetTransform().Position());
  // The highlight marks the spot under the card, not a legal move: this pile lights up although it
  // will refuse the seven.
  EXPECT_TRUE(IsHighlighted(PileAt(2)));
  // The six hangs on the seven all the way.
  EXPECT_EQ(sixSpades.GetTransform().Parent(), &sevenHearts.GetTransform());
  Lift(FingerToCarryTo(nineDiamonds.GetTransform().Position()));
  EXPECT_FALSE(IsAnyHighlight());
  WaitForLanding();

  EXPECT_EQ(PileCards(0), (std::vector<Card*>{&CardNamed("TWO CLUBS"), &sevenHearts, &sixSpades}));
  EXPECT_EQ(PileCards(2), std::vector<Card*>{&nineDiamonds});
  EXPECT_TRUE(MovementsOf(PileAt(0)).saved.empty());
  EXPECT_FALSE(table.deck->AreThereDettachedCards());
}

TEST_F(CardDragTest, AHighlightedPileKeepsItsHighlightOverBareTableAndTakesTheDrop) {
  Press(SevenHeartsGrip());
  DragCardOver(eightSpades.GetTransform().Position());
  EXPECT_TRUE(IsHighlighted(PileAt(1)));
  // Nothing lies under the card here, and that leaves the last highlight standing. The lift is
  // then judged by the lit pile, not by the bare point beneath it.
  DragCardOver(BARE_TABLE);
  EXPECT_TRUE(IsHighlighted(PileAt(1)));
  Lift(FingerToCarryTo(BARE_TABLE));
  WaitForLanding();

  EXPECT_EQ(PileCards(1), (std::vector<Card*>{&eightSpades, &sevenHearts, &sixSpades}));
  ASSERT_EQ(MovementsOf(PileAt(0)).saved.size(), 1u);
  EXPECT_EQ(MovementsOf(PileAt(0)).saved[0].playerMovementType, PlayerMovementType::DRAG_AND_DROP);
}

TEST_F(CardDragTest, TheWasteAndTheStockPutTheHighlightOutAndSendTheCardBack) {
  // The casts give both elements one type, which a braced list in a range-based for needs.
  for (TableSpot* over : {static_cast<TableSpot*>(&GetWaste()), static_cast<TableSpot*>(&GetStock())}) {
    SCOPED_TRACE(over->Object().Name());
    Press(SevenHeartsGrip());
    DragCardOver(eightSpades.GetTransform().Position());
    // Without a highlight to begin with, finding none over the waste or the stock would prove
    // nothing.
    ASSERT_TRUE(IsHighlighted(PileAt(1)));
    DragCardOver(over->GetTransform().Position());
    EXPECT_FALSE(IsAnyHighlight());
    Lift(FingerToCarryTo(over->GetTransform().Position()));
    WaitForLanding();
    EXPECT_EQ(PileCards(0).back(), &sixSpades);
    EXPECT_EQ(PileCards(1), std::vector<Card*>{&eightSpades});
    WaitForNextTouch();
  }
  EXPECT_TRUE(MovementsOf(PileAt(0)).saved.empty());
}

TEST_F(CardDragTest, ACardDroppedOnItsOwnPileGoesBackToItsPlaceAndRecordsNothing) {
  // Taken before the press, because the card's own position follows the finger afterwards.
  const glm::vec3 home = sevenHearts.GetTransform().Position();
  Press(SevenHeartsGrip());
  // The card leaves for another pile first, so the highlight has to come back to its own pile
  // rather than just stay there.
  DragCardOver(eightSpades.GetTransform().Position());
  DragCardOver(home);
  EXPECT_TRUE(IsHighlighted(PileAt(0)));
  Lift(FingerToCarryTo(home));
  WaitForLanding();

  EXPECT_LT(glm::distance(sevenHearts.GetTransform().Position(), home), 1e-3f);
  EXPECT_EQ(sevenHearts.GetTableSpot(), &PileAt(0));
  EXPECT_TRUE(MovementsOf(PileAt(0)).saved.empty());
}

TEST_F(CardDragTest, WithMoveByTouchOffALiftWithoutMovingSendsTheCardBack) {
  const glm::vec3 home = sevenHearts.GetTransform().Position();
  Press(SevenHeartsGrip());
  Lift(SevenHeartsGrip());
  WaitForLanding();
  EXPECT_LT(glm::distance(sevenHearts.GetTransform().Position(), home), 1e-3f);
  EXPECT_EQ(PileCards(0).back(), &sixSpades);
  // The eight of spades would take this run, so a touch treated as a tap would have moved it and
  // saved a movement on this pile.
  EXPECT_TRUE(MovementsOf(PileAt(0)).saved.empty());
  EXPECT_TRUE(MovementsOf(PileAt(1)).saved.empty());
}

TEST_F(CardDragTest, FaceDownCardsAndEmptySpotsCannotBeGrabbed) {
  struct Case {
    const char* what;
    glm::vec3 world;
  };
  const glm::vec3 faceDown = CardNamed("TWO CLUBS").GetTransform().Position() + glm::vec3(0.0f, 0.8f, 0.0f);
  for (const Case& c :
       {Case{"face-down card", faceDown}, Case{"empty pile", PileAt(4).GetTransform().Position()},
        Case{"empty foundation", FoundationAt(0).GetTransform().Position()},
        Case{"bare table", BARE_TABLE}}) {
    SCOPED_TRACE(c.what);
    Press(ScreenPointOf(c.world));
    EXPECT_FALSE(table.deck->AreThereDettachedCards());
    // The finger moves on after the miss to show that a press which grabbed nothing doesn't turn
    // into a drag later.
    MoveTo(ScreenPointOf(glm::vec3(0.0f, -4.0f, 0.0f)));
    EXPECT_FALSE(IsAnyHighlight());
    Lift(ScreenPointOf(glm::vec3(0.0f, -4.0f, 0.0f)));
    WaitForNextTouch();
  }
}

TEST_F(CardDragTest, TouchesOnTheTableLessThanTheIntervalApartAreIgnoredEvenAfterAMiss) {
  Press(ScreenPointOf(BARE_TABLE));
  Lift(ScreenPointOf(BARE_TABLE));
  // The lift takes one frame and this wait about ten, so the next press is seen some twelve
  // frames, or 0.2 s, after the first. That first press hit nothing, yet it must still start the
  // interval.
  Seconds(0.2 - 2.0 / 60.0);
  Press(SevenHeartsGrip());
  EXPECT_FALSE(table.deck->AreThereDettachedCards());
  Lift(SevenHeartsGrip());

  WaitForNextTouch();
  Press(SevenHeartsGrip());
  EXPECT_TRUE(IsHeld(sevenHearts));
}

TEST_F(CardDragTest, ASecondFingerFreezesTheDragUntilItLifts) {
  // The handler asks for one finger only; a platform that delivers a second one anyway must not confuse it.
  EXPECT_FALSE(engine::Input::Current().MultiTouchEnabled());
  engine::Input::Current().SetMultiTouchEnabled(true);

  Press(SevenHeartsGrip());
  const glm::vec2 first = ScreenPointOf(glm::vec3(0.0f, -4.0f, 0.0f));
  MoveTo(first);
  // Both later distances are measured from this place, the card's position under the first finger
  // alone.
  const glm::vec3 before = sevenHearts.GetTransform().Position();
  Touch(ScreenPointOf(glm::vec3(4.0f, -8.0f, 0.0f)), TouchPhase::BEGAN, 1);
  // The first finger travels 200 pixels while the second is down, and the card must not follow.
  MoveTo(first + glm::vec2(0.0f, -200.0f));
  EXPECT_LT(glm::distance(sevenHearts.GetTransform().Position(), before), 1e-4f);

  Touch(ScreenPointOf(glm::vec3(4.0f, -8.0f, 0.0f)), TouchPhase::ENDED, 1);
  Frames(1);
  // With the second finger gone, the next move of the first takes up the same drag again; the
  // seven was never let go, so no new press is needed.
  MoveTo(first + glm::vec2(0.0f, -300.0f));
  EXPECT_GT(glm::distance(sevenHearts.GetTransform().Position(), before), 1.0f);
  EXPECT_TRUE(IsHeld(sevenHearts));
}

TEST_F(CardDragTest, AHeldCardIsDroppedWhenTheAppGoesToTheBackground) {
  Press(SevenHeartsGrip());
  DragCardOver(eightSpades.GetTransform().Position());
  SendAppToBackground();
  // No frame runs between the event and this check, so the drop has to happen while the event
  // itself is handled.
  EXPECT_FALSE(IsAnyHighlight());
  WaitForLanding();

  // The interrupted drag counts as a drop on the lit pile and is saved like one ended by a lift.
  EXPECT_EQ(PileCards(1), (std::vector<Card*>{&eightSpades, &sevenHearts, &sixSpades}));
  ASSERT_EQ(MovementsOf(PileAt(0)).saved.size(), 1u);
  EXPECT_EQ(MovementsOf(PileAt(0)).saved[0].playerMovementType, PlayerMovementType::DRAG_AND_DROP);
}

TEST_F(CardDragTest, TouchingTheStockDrawsTheMomentTheTouchBeginsAndCarriesNothing) {
  struct Case {
    const char* what;
    bool emptyStock;
    PlayerMovementType recorded;
  };
  for (const Case& c : {Case{"a stock card", false, PlayerMovementType::STOCK},
                        Case{"the empty stock spot", true, PlayerMovementType::REPLENISH}}) {
    SCOPED_TRACE(c.what);
    // Moving the cards over by hand leaves the bare stock spot to be touched, which must replenish
    // the stock instead of drawing.
    if (c.emptyStock) {
      for (Card* card : GetStock().GetAllAttachedCards()) {
        card->FlipUp();
        card->GetTransform().SetPosition(GetWaste().GetAttachingCardPosition());
        GetWaste().AttachCard(*card, true);
      }
    }
    const glm::vec2 stock = ScreenPointOf(GetStock().GetTransform().Position());
    // Counted after the stock has been emptied and compared as a difference, because the first
    // case has already saved a movement here.
    const std::size_t recordedBefore = MovementsOf(GetStock()).saved.size();
    Press(stock);
    // The finger is still down, so the start of the touch alone must have done the work.
    ASSERT_EQ(MovementsOf(GetStock()).saved.size(), recordedBefore + 1);
    EXPECT_EQ(MovementsOf(GetStock()).saved.back().playerMovementType, c.recorded);
    WaitForLanding();
    // The same finger moves on, and the touch that drew must not pick up a card on the way.
    MoveTo(ScreenPointOf(glm::vec3(0.0f, -4.0f, 0.0f)));
    EXPECT_FALSE(table.deck->AreThereDettachedCards());
    EXPECT_FALSE(IsAnyHighlight());
    Lift(ScreenPointOf(glm::vec3(0.0f, -4.0f, 0.0f)));
    Seconds(1.0);
  }
}

TEST_F(CardDragTest, ATouchOnAControlNeverReachesTheTableNorUsesUpItsInterval) {
  engine::SceneObject& canvasObject = runtime.GetScene().CreateObject("Canvas");
  canvasObject.AddComponent<engine::ui::Canvas>();
  runtime.GetScene().CreateObject("EventSystem").AddComponent<engine::ui::EventSystem>();
  const glm::vec2 grip = SevenHeartsGrip();
  engine::SceneObject& button = runtime.GetScene().CreateObject("Button", &canvasObject.GetTransform());
  auto& rect = engine::ui::RectTransform::Of(button);
  // Anchors in the parent's corner and a pivot in the middle make the anchored position the
  // button's centre, so it covers 30 units each way around the grip.
  rect.SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
  rect.SetPivot(glm::vec2(0.5f));
  rect.SetSizeDelta({60.0f, 60.0f});
  rect.SetAnchoredPosition(grip);
  button.AddComponent<engine::ui::Image>();
  Frames(1);
  // Proves that the button really covers the grip; otherwise the press below could miss for some
  // other reason.
  ASSERT_TRUE(engine::ui::EventSystem::Current()->IsPointerOverControl(grip));

  Press(grip);
  EXPECT_FALSE(table.deck->AreThereDettachedCards());
  Lift(grip);
  button.SetActive(false);
  // There is deliberately no wait before this press. Had the touch on the button started the
  // table's interval, this one would be ignored.
  Press(grip);
  EXPECT_TRUE(IsHeld(sevenHearts));
}

}  // namespace
}  // namespace game::testing
