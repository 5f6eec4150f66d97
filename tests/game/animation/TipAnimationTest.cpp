/*
 * Checks the hints that show a possible move without playing it. For a card tip, copies of the
 * cards wait, slide to the destination and vanish, while the table cards stay put and only change
 * their sorting layer for the time being; for a stock tip, a selector marks the spot. StartTip
 * runs the bare animation, whereas the tests that go through GameAnimation also cover the shade
 * that darkens the table. FakeOf finds a copy by its object name, so a null result is how the
 * tests see that it is gone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenEngine.h"
#include "game/animation/GameAnimation.h"
#include "game/animation/TipAnimation.h"
#include "game/table/CardHighlighter.h"
#include "game/table/LayerName.h"
#include "tests/game/support/TableFixture.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The first pile holds a hidden card under a face-up King, Queen and Jack; the fourth pile a Queen that
// the Jack could go on; the fifth pile is empty, room for the King's group.
class TipAnimationTest : public TableFixture {
 protected:
  TipAnimationTest() {
    Lay(PileAt(0), {"TWO CLUBS", "KING HEARTS", "QUEEN SPADES", "JACK HEARTS"}, 1);
    Lay(PileAt(3), {"QUEEN CLUBS"}, 0);
  }

  // Keeps the order of the names, and that order matters: a group is given from its top card down,
  // so the last entry is the deepest card.
  std::vector<Card*> Cards(const std::vector<std::string>& names) const {
    std::vector<Card*> cards;
    for (const std::string& name : names) cards.push_back(&CardNamed(name));
    return cards;
  }

  void StartTip(const std::vector<Card*>& group, TableSpot& destination) {
    std::make_shared<TipAnimation>()->StartAnimation(
        group, destination, [this] { events.push_back("start"); }, [this] { events.push_back("end"); });
  }

  // Frames counted from the start of the tip.
  void ToFrame(int frame) {
    Frames(frame - framesRun_);
    framesRun_ = frame;
  }

  Card* FakeOf(const Card& card) {
    // Looks the copy up afresh on each call, so it can be asked after the copies were removed,
    // when stored pointers could no longer be followed.
    engine::SceneObject* copy = runtime.GetScene().Find("[FAKE] " + card.Object().Name());
    return copy == nullptr ? nullptr : copy->Get<Card>();
  }

  int framesRun_ = 0;
};

// The copies rest for 1.5 s, slide for 0.2 s and stay on the destination until 2.5 s after the
// start.
constexpr int SLIDE_START_FRAME = 90;
constexpr int SLIDE_END_FRAME = 102;
constexpr int TIP_END_FRAME = 150;

struct TipCase {
  const char* name;
  std::vector<std::string> group;
  int destinationPile;
};

const TipCase TIP_CASES[] = {
    {"a single card", {"JACK HEARTS"}, 3},
    {"a group of three", {"JACK HEARTS", "QUEEN SPADES", "KING HEARTS"}, 4},
};

TEST_F(TipAnimationTest, TheCopiesWaitSlideAsOneAndVanishAtTwoAndAHalfSeconds) {
  for (const TipCase& c : TIP_CASES) {
    SCOPED_TRACE(c.name);
    const std::vector<Card*> group = Cards(c.group);
    TableSpot& destination = PileAt(c.destinationPile);
    const glm::vec3 target = destination.GetAttachingCardPosition();
    const std::size_t objectsBefore = runtime.GetScene().ObjectCount();
    events.clear();
    // The second case starts a new tip on the same table, so its frames count from zero again.
    framesRun_ = 0;

    StartTip(group, destination);
    EXPECT_THAT(events, ElementsAre("start"));
    std::vector<Card*> fakes;
    for (Card* card : group) fakes.push_back(FakeOf(*card));
    // Must stop the test on a missing copy, because the last one is dereferenced just below.
    ASSERT_THAT(fakes, ::testing::Not(::testing::Contains(nullptr)));
    EXPECT_GT(runtime.GetScene().ObjectCount(), objectsBefore);
    // The copy of the deepest card is the one that is moved: the Jack's own in the first case, the
    // King's in the second.
    Card& carrier = *fakes.back();
    const glm::vec3 carrierStart = carrier.GetTransform().Position();

    ToFrame(SLIDE_START_FRAME - 1);
    EXPECT_EQ(carrier.GetTransform().Position(), carrierStart);
    ToFrame(SLIDE_END_FRAME - 1);
    EXPECT_NE(carrier.GetTransform().Position(), target);
    ToFrame(SLIDE_END_FRAME);
    EXPECT_EQ(carrier.GetTransform().Position(), target);
    // The copies ride on the carrier: each keeps its place beside it as the table cards lie.
    for (std::size_t i = 0; i < group.size(); ++i) {
      // The distance between the untouched table cards is the yardstick. For the Jack it is the
      // gap from King to Jack, which its copy must keep from the target. Depth is not compared.
      const glm::vec3 offset = group[i]->GetTransform().Position() - group.back()->GetTransform().Position();
      EXPECT_NEAR(fakes[i]->GetTransform().Position().x, target.x + offset.x, 1e-4);
      EXPECT_NEAR(fakes[i]->GetTransform().Position().y, target.y + offset.y, 1e-4);
    }

    ToFrame(TIP_END_FRAME - 1);
    EXPECT_THAT(events, ElementsAre("start"));
    for (Card* card : group) EXPECT_NE(FakeOf(*card), nullptr);
    ToFrame(TIP_END_FRAME);
    EXPECT_THAT(events, ElementsAre("start", "end"));
    // The copies go on the same frame as the end callback, and the object count shows that nothing
    // they brought along stays in the scene. From here on, fakes and carrier must not be used.
    for (Card* card : group) EXPECT_EQ(FakeOf(*card), nullptr);
    EXPECT_EQ(runtime.GetScene().ObjectCount(), objectsBefore);

    ToFrame(TIP_END_FRAME + 60);
    EXPECT_THAT(events, ElementsAre("start", "end"));
  }
}

TEST_F(TipAnimationTest, EachCopyShowsItsCardFaceUpAboveTheOneBelowWithAPulsingHighlight) {
  const std::vector<Card*> group = Cards({"JACK HEARTS", "QUEEN SPADES", "KING HEARTS"});
  StartTip(group, PileAt(4));
  const int n = static_cast<int>(group.size());
  for (int i = 0; i < n; ++i) {
    SCOPED_TRACE(i);
    const Card& card = *group[static_cast<std::size_t>(i)];
    Card* fake = FakeOf(card);
    ASSERT_NE(fake, nullptr);
    // Two orders go to a copy, one for its face and the next for its highlight. With King, Queen
    // and Jack at orders 1, 2 and 3 and n = 3, the Jack's copy gets 3 + 6 - 0 - 1 = 8, the Queen's
    // 5 and the King's 2, with highlights at 9, 6 and 3.
    EXPECT_EQ(fake->Order(), card.Order() + 2 * n - 2 * i - 1);
    EXPECT_TRUE(fake->IsFacedUp());
    EXPECT_FLOAT_EQ(fake->BackAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(fake->FaceAlpha(), 1.0f);
    EXPECT_EQ(fake->Face().SortingLayerName(), LayerName::DETTACHED_CARD);
    EXPECT_TRUE(fake->Object().ActiveInHierarchy());
    const CardHighlighter* highlighter = fake->Get<CardHighlighter>();
    ASSERT_NE(highlighter, nullptr);
    EXPECT_EQ(highlighter->Order(), fake->Order() + 1);
    const engine::Transform* parent = fake->GetTransform().Parent();
    // The copies form a chain, Jack under Queen under King, so moving the King's copy takes the
    // others along. The last one hangs on nothing.
    if (i + 1 < n) {
      EXPECT_EQ(parent, &FakeOf(*group[static_cast<std::size_t>(i + 1)])->GetTransform());
    } else {
      EXPECT_EQ(parent, nullptr);
    }
    // Under the copy of the card above it, which draws on the same layer.
    if (i > 0) {
      EXPECT_LT(highlighter->Order(), FakeOf(*group[static_cast<std::size_t>(i - 1)])->Order());
    }
  }
  ToFrame(24);
  for (Card* card : group) EXPECT_NEAR(FakeOf(*card)->Get<CardHighlighter>()->Alpha(), 0.7f, 1e-4);
}

TEST_F(TipAnimationTest, TheTableCardsNeverMoveAndGoBackToTheirLayer) {
  const std::vector<Card*> pile = PileAt(0).GetAllAttachedCards();
  const std::vector<Card*> group = Cards({"JACK HEARTS", "QUEEN SPADES", "KING HEARTS"});
  struct Snapshot {
    glm::vec3 position;
    int order;
    const engine::Transform* parent;
    bool faceUp;
  };
  std::vector<Snapshot> before;
  for (Card* card : pile) {
    before.push_back(
        {card->GetTransform().Position(), card->Order(), card->GetTransform().Parent(), card->IsFacedUp()});
  }
  StartTip(group, PileAt(4));
  for (Card* card : group) EXPECT_EQ(card->Face().SortingLayerName(), LayerName::DETTACHED_CARD);
  EXPECT_EQ(CardNamed("TWO CLUBS").Face().SortingLayerName(), LayerName::ATTACHED_CARD);

  // Looks at each frame and not just at the end, since a card that moved and came back would
  // otherwise go unnoticed. The twelve extra frames cover the time just after the tip.
  for (int frame = 1; frame <= TIP_END_FRAME + 12; ++frame) {
    ToFrame(frame);
    for (std::size_t i = 0; i < pile.size(); ++i) {
      const Card& card = *pile[i];
      ASSERT_EQ(card.GetTransform().Position(), before[i].position) << card.ToString() << " frame " << frame;
      ASSERT_EQ(card.Order(), before[i].order) << card.ToString();
      ASSERT_EQ(card.GetTransform().Parent(), before[i].parent) << card.ToString();
      ASSERT_EQ(card.IsFacedUp(), before[i].faceUp) << card.ToString();
      ASSERT_FALSE(engine::Tweens().IsTweening(&card.GetTransform())) << card.ToString();
    }
  }
  for (Card* card : pile) EXPECT_EQ(card->Face().SortingLayerName(), LayerName::ATTACHED_CARD);
  EXPECT_EQ(PileAt(0).GetAllAttachedCards(), pile);
  EXPECT_THAT(PileAt(4).GetAllAttachedCards(), IsEmpty());
}

TEST_F(TipAnimationTest, AnEmptyGroupShowsNothingAndHandsControlBackAtOnce) {
  const std::size_t objectsBefore = runtime.GetScene().ObjectCount();
  StartTip({}, PileAt(4));
  // Only the end action runs, and at once: there is no start to report, but the caller still gets
  // control back.
  EXPECT_THAT(events, ElementsAre("end"));
  EXPECT_EQ(runtime.GetScene().ObjectCount(), objectsBefore);
  ToFrame(TIP_END_FRAME);
  EXPECT_THAT(events, ElementsAre("end"));
}

TEST_F(TipAnimationTest, TheTableDarkensForTheTipAndClearsBeforeTheCallerHearsOfTheEnd) {
  engine::SpriteRenderer& shade = *table.gameAnimation->coachMarkBackground;
  // The shade's state is logged from inside the callback, which is the only way to see that it was
  // hidden before the caller was told.
  table.gameAnimation->ShowCardTip(Cards({"JACK HEARTS"}), PileAt(3), [this, &shade] {
    events.push_back(std::string("end, shade ") + (shade.Object().ActiveSelf() ? "shown" : "hidden"));
  });
  EXPECT_TRUE(shade.Object().ActiveSelf());
  ToFrame(12);
  EXPECT_FLOAT_EQ(shade.Alpha(), 0.8f);
  ToFrame(TIP_END_FRAME);
  EXPECT_TRUE(shade.Object().ActiveSelf());
  // The copies are already gone while the shade is still up; its fade takes another twelve frames,
  // so the caller hears on frame 162.
  EXPECT_EQ(FakeOf(CardNamed("JACK HEARTS")), nullptr);
  ToFrame(TIP_END_FRAME + 11);
  EXPECT_THAT(events, IsEmpty());
  ToFrame(TIP_END_FRAME + 12);
  EXPECT_THAT(events, ElementsAre("end, shade hidden"));
  EXPECT_FLOAT_EQ(shade.Alpha(), 0.0f);
}

TEST_F(TipAnimationTest, TheStockTipPointsAtTheTopCardForAWhileAndMovesNothing) {
  struct Case {
    const char* name;
    std::vector<std::string> stockCards;
  } const cases[] = {// The cards of one case stay on for the next.
                     {"an empty stock", {}},
                     {"a stock of three", {"ACE SPADES", "FOUR HEARTS", "NINE CLUBS"}}};
  GameAnimation& animation = *table.gameAnimation;
  engine::SpriteRenderer& selector = *animation.tableSpotSelector;
  engine::SpriteRenderer& shade = *animation.coachMarkBackground;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stock& stock = GetStock();
    for (const std::string& name : c.stockCards) Lay(stock, {name}, 1);
    const std::vector<Card*> stockCards = stock.GetAllAttachedCards();
    std::vector<glm::vec3> positions;
    for (Card* card : stockCards) positions.push_back(card->GetTransform().Position());
    // The selector marks the top card, or the place where the first card would go when the stock
    // is empty.
    const glm::vec3 pointedAt =
        stockCards.empty() ? stock.GetAttachingCardPosition() : stockCards.back()->GetTransform().Position();
    events.clear();
    framesRun_ = 0;

    // The routine's first part runs within this call, so the shade and the selector are up before
    // a frame has passed.
    animation.StartRoutine(animation.ShowStockTip(stock, [this] { events.push_back("hide tip"); }));
    EXPECT_TRUE(shade.Object().ActiveSelf());
    EXPECT_TRUE(selector.Object().ActiveSelf());
    EXPECT_EQ(selector.GetTransform().Position(), pointedAt);
    ToFrame(95);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_TRUE(selector.Object().ActiveSelf());
    ToFrame(96);
    // Unlike the card tip, the stock tip calls back at 1.6 s, while the shade has yet to fade out.
    // A caller must not take this callback to mean that the table is bright again.
    EXPECT_THAT(events, ElementsAre("hide tip"));
    EXPECT_FALSE(selector.Object().ActiveSelf());
    EXPECT_TRUE(shade.Object().ActiveSelf()) << "fading out";
    ToFrame(96 + 12);
    EXPECT_FALSE(shade.Object().ActiveSelf());
    EXPECT_FLOAT_EQ(shade.Alpha(), 0.0f);
    EXPECT_THAT(events, ElementsAre("hide tip"));
    // Pointing at the stock must neither draw a card nor shift one.
    EXPECT_EQ(stock.GetAllAttachedCards(), stockCards);
    for (std::size_t i = 0; i < stockCards.size(); ++i) {
      EXPECT_EQ(stockCards[i]->GetTransform().Position(), positions[i]);
    }
  }
}

}  // namespace
}  // namespace game::testing
