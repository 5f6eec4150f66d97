/*
 * Checks a single card on the real table: how it turns, its drawing order and depth, attaching and
 * detaching, its copies and highlighter, shaking, physics, and what Clear restores. Most checks
 * read the card right after the call; frames are run only where something needs time, such as the
 * shake, a destroyed object or a falling body. Depth follows order at 0.025 per step toward
 * negative z, which many of the expected values rest on.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/table/Card.h"
#include "game/table/CardHighlighter.h"
#include "game/table/Deck.h"
#include "game/table/LayerName.h"
#include "game/table/Pile.h"
#include "tests/game/support/TableFixture.h"

namespace game::testing {
namespace {

using CardTest = TableFixture;

// Whole turns do not matter: 540 is 360 plus 180 and so face up, while 360 is back to face down. A
// card a tenth of a degree short of the half turn still counts as face down, so a card in mid-flip
// is not yet up.
TEST_F(CardTest, FaceUpIsAHalfTurnAboutYAndNothingInBetween) {
  struct Case {
    float y;
    bool faceUp;
  } const cases[] = {{0, false},   {90, false}, {179.9f, false}, {180, true},
                     {-180, true}, {540, true}, {360, false}};
  Card& card = CardNamed("SEVEN CLUBS");
  for (const Case& c : cases) {
    card.Flip({0, c.y, 0});
    EXPECT_EQ(card.IsFacedUp(), c.faceUp) << "y " << c.y;
  }
}

// Only y may change, so a tilted card keeps its tilt when turned. The angles are compared with a
// tolerance because they are read back from a rotation in floating point.
TEST_F(CardTest, FlipUpAndDownKeepTheOtherAngles) {
  Card& card = CardNamed("SEVEN CLUBS");
  card.Flip({20, 0, 30});
  card.FlipUp();
  EXPECT_TRUE(card.IsFacedUp());
  EXPECT_NEAR(card.GetTransform().EulerAngles().x, 20, 1e-3);
  EXPECT_NEAR(card.GetTransform().EulerAngles().z, 30, 1e-3);
  card.FlipDown();
  EXPECT_FALSE(card.IsFacedUp());
  EXPECT_NEAR(card.GetTransform().EulerAngles().y, 0, 1e-3);
  EXPECT_NEAR(card.GetTransform().EulerAngles().z, 30, 1e-3);
}

// SetOrder(9) moves z from 4 to -0.225 and leaves x and y alone.
TEST_F(CardTest, OrderSetsBothRenderersAndTheDepthButSortingOrderOnlyTheRenderers) {
  Card& card = CardNamed("TWO HEARTS");
  card.GetTransform().SetPosition({1.5f, -2.5f, 4.0f});
  card.SetOrder(9);
  EXPECT_EQ(card.Face().SortingOrder(), 9);
  EXPECT_EQ(card.Back().SortingOrder(), 9);
  EXPECT_EQ(card.GetTransform().Position(), glm::vec3(1.5f, -2.5f, -9 * 0.025f));
  // Now order and depth disagree on purpose: the order is 20, but z still belongs to 9.
  card.SetSortingOrder(20);
  EXPECT_EQ(card.Order(), 20);
  EXPECT_FLOAT_EQ(card.GetTransform().Position().z, -9 * 0.025f);
  // Lifting brings them together again: order 52 gives a z of -1.3.
  card.LiftMe();
  EXPECT_EQ(card.Order(), 52);
  EXPECT_FLOAT_EQ(card.GetTransform().Position().z, -52 * 0.025f);
}

// KEEP_ORDER is a special value and not an order: the card joins the pile and changes its layer,
// but stays at order 6.
TEST_F(CardTest, AttachWithTheKeepOrderValueKeepsOrderAndDepth) {
  Card& card = CardNamed("NINE DIAMONDS");
  card.SetOrder(6);
  card.ApplySortingLayer(LayerName::DETTACHED_CARD);
  card.OnCardAttach(&PileAt(2), Card::KEEP_ORDER);
  EXPECT_EQ(card.Order(), 6);
  EXPECT_FLOAT_EQ(card.GetTransform().Position().z, -6 * 0.025f);
  EXPECT_EQ(card.GetTableSpot(), &PileAt(2));
  EXPECT_EQ(&card.GetTransform().Parent()->Object(), &PileAt(2).Object());
  EXPECT_EQ(card.Face().SortingLayerName(), LayerName::ATTACHED_CARD);
  EXPECT_EQ(card.Back().SortingLayerName(), LayerName::ATTACHED_CARD);

  // Without a spot only order and depth are set; the card still names the pile it had.
  card.OnCardAttach(nullptr, 2);
  EXPECT_EQ(card.Order(), 2);
  EXPECT_FLOAT_EQ(card.GetTransform().Position().z, -2 * 0.025f);
  EXPECT_EQ(card.GetTableSpot(), &PileAt(2));
}

// The pile forgets the card, but the card still names the pile, so the code moving it can tell
// where it came from. Its parent becomes the deck, and its world position must not change with the
// parent or it would jump on the screen.
TEST_F(CardTest, DetachKeepsTheSpotAndTheWorldPlace) {
  Lay(PileAt(4), {"ACE CLUBS", "TWO CLUBS"}, 0);
  Card& card = CardNamed("TWO CLUBS");
  const glm::vec3 before = card.GetTransform().Position();
  PileAt(4).DettachCard(card);
  EXPECT_EQ(card.GetTableSpot(), &PileAt(4));
  EXPECT_EQ(&card.GetTransform().Parent()->Object(), &table.deck->Object());
  EXPECT_EQ(card.GetTransform().Position(), before);
  EXPECT_EQ(card.Face().SortingLayerName(), LayerName::DETTACHED_CARD);
  EXPECT_EQ(PileAt(4).GetAllAttachedCards().size(), 1u);
}

TEST_F(CardTest, AlphasAreSetPerSideOrTogether) {
  Card& card = CardNamed("FOUR SPADES");
  card.SetAlpha(0.5f);
  EXPECT_FLOAT_EQ(card.FaceAlpha(), 0.5f);
  EXPECT_FLOAT_EQ(card.BackAlpha(), 0.5f);
  // Only the back changes; the face keeps the 0.5 set for both.
  card.UpdateBackAlpha(0.25f);
  EXPECT_FLOAT_EQ(card.FaceAlpha(), 0.5f);
  EXPECT_FLOAT_EQ(card.BackAlpha(), 0.25f);
  // Fading must touch alpha alone and not tint the card.
  EXPECT_FLOAT_EQ(card.Back().GetColor().r, 1.0f);
}

// The copy shares looks, value and place with its source but belongs to no spot, so no pile counts
// it. One order higher, it is drawn over the card it covers.
TEST_F(CardTest, CloneIsALookAlikeJustAboveTheCard) {
  Lay(PileAt(1), {"ACE HEARTS", "THREE HEARTS"}, 0);
  Card& source = CardNamed("THREE HEARTS");
  Frames(1);
  Card& copy = source.Clone();
  EXPECT_EQ(copy.Object().Name(), "[FAKE] THREE HEARTS");
  EXPECT_EQ(copy.Face().GetSprite(), source.Face().GetSprite());
  EXPECT_EQ(copy.Back().GetSprite(), source.Back().GetSprite());
  EXPECT_EQ(copy.Face().SortingLayerName(), LayerName::DETTACHED_CARD);
  EXPECT_EQ(copy.Value, CardValue::THREE);
  EXPECT_EQ(copy.Suit, CardSuit::HEARTS);
  EXPECT_EQ(copy.SuitColor, CardSuitColor::RED);
  EXPECT_EQ(copy.Order(), source.Order() + 1);
  EXPECT_EQ(copy.GetTransform().Position(), source.GetTransform().Position());
  EXPECT_TRUE(copy.IsFacedUp());
  EXPECT_EQ(copy.GetTableSpot(), nullptr);
  // Still the two cards laid above: the copy has not slipped into the pile.
  EXPECT_EQ(PileAt(1).GetAllAttachedCards().size(), 2u);

  const std::size_t objects = runtime.GetScene().ObjectCount();
  copy.SelfDestroy();
  // Destroyed objects are looked for only after a frame has run, which gives the scene time to
  // remove them.
  Frames(1);
  EXPECT_LT(runtime.GetScene().ObjectCount(), objects);
  EXPECT_EQ(runtime.GetScene().Find("[FAKE] THREE HEARTS", true), nullptr);
}

// The highlighter takes order 11, one above the copy's 10, and the copy's depth moves along to
// -0.275. It starts unseen, with its copy inactive and its own alpha at 0.
TEST_F(CardTest, HighlighterHidesItsCopyAndDrawsJustAboveIt) {
  Card& copy = CardNamed("JACK SPADES").Clone();
  copy.SetOrder(10);
  CardHighlighter& highlighter = copy.CreateHighlighter();
  EXPECT_FALSE(copy.Object().ActiveSelf());
  EXPECT_EQ(highlighter.Order(), 11);
  EXPECT_FLOAT_EQ(copy.GetTransform().Position().z, -11 * 0.025f);
  EXPECT_FLOAT_EQ(highlighter.Alpha(), 0.0f);
  EXPECT_EQ(highlighter.SortingLayerName(), LayerName::DETTACHED_CARD);
  engine::SceneObject& glow = highlighter.HighlighterSpriteRenderer().Object();
  EXPECT_EQ(glow.Name(), "CardHighlighter");
  EXPECT_EQ(glow.GetTransform().Parent(), &copy.GetTransform());
  EXPECT_EQ(glow.GetTransform().Position(), copy.GetTransform().Position());
  // A missing sprite ends the test here, before the next line reads its name.
  ASSERT_NE(highlighter.HighlighterSpriteRenderer().GetSprite(), nullptr);
  EXPECT_EQ(highlighter.HighlighterSpriteRenderer().GetSprite()->Name(), "spot_highlight");
}

// At 60 frames a second the card is checked in mid-swing after 5 frames, about 0.08 s, and at rest
// after 13, about 0.22 s. The swing stays in the plane of the table: z must be exactly unchanged,
// while x and y may be off by rounding.
TEST_F(CardTest, ShakeSwingsTheCardAndSettlesWhereItWas) {
  Card& card = CardNamed("EIGHT HEARTS");
  const glm::vec3 start = card.GetTransform().Position();
  card.Shake();
  Frames(5);
  EXPECT_NE(card.GetTransform().Position(), start);
  EXPECT_EQ(card.GetTransform().Position().z, start.z);
  Frames(8);
  EXPECT_NEAR(card.GetTransform().Position().x, start.x, 1e-5);
  EXPECT_NEAR(card.GetTransform().Position().y, start.y, 1e-5);
}

// A card has no body until physics is enabled, and the flags are gravity first, then kinematic.
TEST_F(CardTest, PhysicsComesAndGoesAndClearTakesItAway) {
  Card& card = CardNamed("TEN CLUBS");
  EXPECT_EQ(card.GetRigidbody(), nullptr);
  card.EnablePhysics(false, true, engine::CollisionDetection::CONTINUOUS);
  ASSERT_NE(card.GetRigidbody(), nullptr);
  EXPECT_FALSE(card.GetRigidbody()->UsesGravity());
  EXPECT_TRUE(card.GetRigidbody()->IsKinematic());
  EXPECT_EQ(card.GetRigidbody()->Detection(), engine::CollisionDetection::CONTINUOUS);
  card.DisablePhysics();
  EXPECT_EQ(card.GetRigidbody(), nullptr);
  // A second call with no body left must do no harm.
  card.DisablePhysics();

  card.EnablePhysics(true, false, engine::CollisionDetection::DISCRETE);
  engine::Rigidbody* body = card.GetRigidbody();
  ASSERT_NE(body, nullptr);
  EXPECT_TRUE(body->UsesGravity());
  EXPECT_FALSE(body->IsKinematic());
  const glm::vec3 before = card.GetTransform().Position();
  // Clearing the whole deck has to reach this card too. The body had gravity and was not
  // kinematic, so if it were still there, the ten frames below would let the card fall.
  table.deck->Clear();
  EXPECT_EQ(card.GetRigidbody(), nullptr);
  Frames(10);
  EXPECT_EQ(card.GetTransform().Position(), before);
}

// One material is put on both sides, so Clear has to restore face and back separately; a side left
// out would still report DISSOLVE.
TEST_F(CardTest, ClearGivesBackTheMaterialsFoundAtCreation) {
  Card& card = CardNamed("SIX HEARTS");
  auto burning = std::make_shared<engine::Material>(engine::ShaderKind::DISSOLVE);
  card.SetFaceMaterial(burning);
  card.SetBackMaterial(burning);
  EXPECT_EQ(card.FaceMaterial().Shader(), engine::ShaderKind::DISSOLVE);
  card.Clear();
  EXPECT_EQ(card.FaceMaterial().Shader(), engine::ShaderKind::SPRITE);
  EXPECT_EQ(card.BackMaterial().Shader(), engine::ShaderKind::SPRITE);
}

// The group lists the grabbed card first and then those above it in pile order, which is the order
// they have to be laid down in again.
TEST_F(CardTest, GroupedChildrenStartWithTheCardItself) {
  Lay(PileAt(5), {"KING HEARTS", "QUEEN SPADES", "JACK HEARTS"}, 0);
  Card& king = CardNamed("KING HEARTS");
  PileAt(5).GroupCardsIntoNode(king);
  const std::vector<Card*> group = king.GetGroupedChildrenCards();
  // Ends the test on a wrong count, before the places below are read.
  ASSERT_EQ(group.size(), 3u);
  EXPECT_EQ(group[0], &king);
  EXPECT_EQ(group[1], &CardNamed("QUEEN SPADES"));
  EXPECT_EQ(group[2], &CardNamed("JACK HEARTS"));
  // Grouping lifts only the cards that follow to the detached layer; the king itself keeps its
  // layer.
  EXPECT_EQ(CardNamed("JACK HEARTS").Face().SortingLayerName(), LayerName::DETTACHED_CARD);
  EXPECT_EQ(king.Face().SortingLayerName(), LayerName::ATTACHED_CARD);
}

}  // namespace
}  // namespace game::testing
