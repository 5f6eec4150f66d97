/*
 * Checks the table against what the scene lays out and what the camera finally draws. The first
 * tests work on the undealt table and look at names, layout, layer order and card renderers
 * directly. The later ones start from a finished deal: the fixture's constructor starts it and
 * runs the clock until the cards lie still, and two of the tests then compare the renderer's last
 * frame with world positions put through the camera. A flag set by the deal's callback tells
 * whether the deal really ended.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteShadow.h"
#include "game/table/LayerName.h"
#include "scene/DealFreshTable.h"
#include "scene/TableLayout.h"
#include "tests/game/support/TableFixture.h"

namespace game::testing {
namespace {

using scene::TableLayout;
using ::testing::ElementsAre;

// Matching on names instead of pointers makes a failed expectation readable.
std::vector<std::string> Names(const std::vector<TableSpot*>& spots) {
  std::vector<std::string> names;
  for (const TableSpot* spot : spots) names.push_back(spot->Object().Name());
  return names;
}

using TableSceneTest = TableFixture;

TEST_F(TableSceneTest, TheThirteenSpotsBearTheirStoredNames) {
  EXPECT_THAT(Names(table.tableSpots->GetAllTableSpots()),
              ElementsAre("Foundation1", "Foundation2", "Foundation3", "Foundation4", "Pile1", "Pile2",
                          "Pile3", "Pile4", "Pile5", "Pile6", "Pile7", "Stock", "Waste"));
  for (TableSpot* spot : table.tableSpots->GetAllTableSpots()) {
    EXPECT_EQ(table.tableSpots->GetTableSpotByName(spot->Object().Name()), spot);
    // The scene search goes by name alone, so a second object with the same name could be returned
    // in the spot's place.
    EXPECT_EQ(runtime.GetScene().Find(spot->Object().Name()), &spot->Object())
        << "a name no other object bears";
  }
  // The lookup is case-sensitive, and a name it doesn't know, the empty one included, gives null
  // instead of failing.
  EXPECT_EQ(table.tableSpots->GetTableSpotByName("pile1"), nullptr);
  EXPECT_EQ(table.tableSpots->GetTableSpotByName(""), nullptr);
}

// One ace is attached to each spot in turn, and no frame runs before the count is read, so the
// listener has to be called within AttachCard. The 13 is four foundations, seven piles, the stock
// and the waste.
TEST_F(TableSceneTest, MovementDoneListenerReachesEverySpot) {
  int done = 0;
  table.tableSpots->SetMovementDoneListener([&done] { ++done; });
  for (TableSpot* spot : table.tableSpots->GetAllTableSpots())
    spot->AttachCard(CardNamed("ACE SPADES"), true);
  EXPECT_EQ(done, 13);
}

// The columns of the piles serve as the ruler. Right-handed, the stock stands over pile 6, the
// waste over pile 5 and the foundations over piles 0 to 3. Left-handed, they stand over piles 0, 1
// and 3 to 6. The foundations keep their order from left to right, so foundation 0 moves to pile 3
// and not to pile 6.
TEST_F(TableSceneTest, RightHandedIsTheDefaultAndLeftHandedMirrorsIt) {
  auto x = [](const TableSpot& spot) { return spot.GetTransform().Position().x; };
  EXPECT_FLOAT_EQ(x(GetStock()), PileAt(6).GetTransform().Position().x);
  EXPECT_FLOAT_EQ(x(GetWaste()), PileAt(5).GetTransform().Position().x);
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(x(FoundationAt(i)), PileAt(i).GetTransform().Position().x);
  EXPECT_NEAR(table.tableSpots->GetFoundationsCenter(true).x, (x(FoundationAt(0)) + x(FoundationAt(3))) / 2,
              1e-5);

  // A card has to lie on the stock before the switch, or the check that cards travel with their
  // spot would have nothing to look at.
  Lay(GetStock(), {"ACE SPADES"}, 1);
  std::vector<MovableSpot*> movable = {&GetStock(), &GetWaste()};
  for (int i = 0; i < 4; ++i) movable.push_back(&FoundationAt(i));
  for (MovableSpot* spot : movable) spot->UpdateSpotOrientation(false);

  EXPECT_FLOAT_EQ(x(GetStock()), PileAt(0).GetTransform().Position().x);
  EXPECT_FLOAT_EQ(x(GetWaste()), PileAt(1).GetTransform().Position().x);
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(x(FoundationAt(i)), PileAt(3 + i).GetTransform().Position().x);
  EXPECT_NEAR(table.tableSpots->GetFoundationsCenter(false).x, (x(FoundationAt(0)) + x(FoundationAt(3))) / 2,
              1e-5);
  EXPECT_FLOAT_EQ(CardNamed("ACE SPADES").GetTransform().Position().x, x(GetStock()))
      << "cards go with their spot";
  for (MovableSpot* spot : movable) {
    EXPECT_FLOAT_EQ(spot->GetTransform().Position().y, TableLayout::TOP_ROW_Y);
    // This is an exact comparison: the spot must take over the stored left-handed position itself,
    // not a value computed close to it.
    EXPECT_EQ(spot->GetTransform().LocalPosition(), spot->leftHandedSpotPosition);
  }
}

TEST_F(TableSceneTest, DraggedCardsDrawAboveCardsOnTheTable) {
  const std::vector<std::string>& layers = engine::SortingLayers::Names();
  EXPECT_EQ(layers, TableLayout::SortingLayersBackToFront());
  // The index counts from the back, so a smaller one is drawn earlier and lies underneath.
  const auto place = [](const char* name) { return engine::SortingLayers::IndexOf(name); };
  EXPECT_LT(place(LayerName::TABLE_SPOT), place(LayerName::ATTACHED_CARD));
  EXPECT_LT(place(LayerName::ATTACHED_CARD), place(LayerName::COACH_MARK_BACKGROUND));
  EXPECT_LT(place(LayerName::COACH_MARK_BACKGROUND), place(LayerName::DETTACHED_CARD));
  // A tip's selector stands over the dimming it points through.
  EXPECT_LT(place(LayerName::COACH_MARK_BACKGROUND), place(LayerName::TABLE_SPOT_SELECTOR));
  EXPECT_LT(place(LayerName::TABLE_SPOT_SELECTOR), place(LayerName::DETTACHED_CARD));
  EXPECT_LT(place(LayerName::DETTACHED_CARD), place(LayerName::FX));
}

TEST_F(TableSceneTest, EveryCardHasItsFaceFirstAndItsBackSecondHalfATurnApart) {
  for (const Card* card : table.deck->GetAllCards()) {
    const auto renderers = card->Object().CollectInChildren<engine::SpriteRenderer>();
    // The two indexed reads below need exactly two renderers, so a wrong count stops the test
    // here.
    ASSERT_EQ(renderers.size(), 2u);
    EXPECT_EQ(renderers[0], &card->Face());
    EXPECT_EQ(renderers[1], &card->Back());
    EXPECT_TRUE(card->Face().IsOneSided());
    EXPECT_TRUE(card->Back().IsOneSided());
    EXPECT_EQ(card->Face().GetSprite()->Name(), card->ToString());
    EXPECT_EQ(card->Back().GetSprite()->Name(), "CLASSIC");
    EXPECT_EQ(card->Face().Size(), TableLayout::CARD_SIZE);
    EXPECT_EQ(card->Object().Layer(), TableLayout::CARD_PHYSICS_LAYER);
    // Only width and height are compared; the conversion to vec2 drops the collider's depth.
    EXPECT_EQ(glm::vec2(card->GetCollider().Size()), TableLayout::CARD_SIZE);
  }
}

// What the player sees, checked where the scene puts it.
class DealtTableSceneTest : public TableFixture {
 protected:
  // `dealt` gets its initial false before this body runs, so the callback's true is not
  // overwritten. The three seconds let the dealing animation finish, which leaves the settled
  // table in the renderer's last frame.
  DealtTableSceneTest() {
    scene::DealFreshTable(table, [this] { dealt = true; });
    Seconds(3.0);
  }

  // The centre of a drawn sprite, against the screen point of a world point.
  ::testing::AssertionResult DrawnAt(const engine::DrawnSprite& drawn, glm::vec3 world) const {
    // The rectangle holds a corner in x and y and its size in z and w, so the centre is the corner
    // plus half the size. A distance under two pixels passes, which absorbs rounding in the
    // projection.
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    const glm::vec2 centre(drawn.screenRect.x + drawn.screenRect.z / 2,
                           drawn.screenRect.y + drawn.screenRect.w / 2);
    if (glm::distance(centre, glm::vec2(screen)) < 2.0f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << drawn.spriteName << " drawn at (" << centre.x << ", " << centre.y
                                         << "), expected (" << screen.x << ", " << screen.y << ")";
  }

  bool dealt = false;
};

// The deal takes cards from index 27 downwards: pile 0 gets 27, pile 1 gets 26 and then 25 on top,
// and pile 6 ends with index 0 on top. That uses 1 + 2 + ... + 7 = 28 cards, and the other 24,
// indices 28 to 51, form the stock.
TEST_F(DealtTableSceneTest, ShowsSevenFacesOnTwentyOneBacksAndTheStocksTopBack) {
  ASSERT_TRUE(dealt);
  const std::vector<engine::DrawnSprite>& drawn = runtime.Renderer().LastFrameSprites();
  const std::vector<Card*>& cards = table.deck->GetAllCards();
  std::vector<const engine::DrawnSprite*> onTable;
  std::set<std::string> shaded;
  for (const engine::DrawnSprite& sprite : drawn) {
    if (sprite.layer != LayerName::ATTACHED_CARD) continue;
    if (sprite.spriteName == engine::SpriteShadow::SPRITE_NAME) {
      // The insert reports false for a name already in the set, which exposes a card with two
      // shadows.
      EXPECT_TRUE(shaded.insert(sprite.objectName).second) << "a second shadow of " << sprite.objectName;
      // Sprites are listed in drawing order, so a shadow met after the first card would be painted
      // over that card.
      EXPECT_TRUE(onTable.empty()) << "the shadow of " << sprite.objectName << " over a card";
    } else {
      onTable.push_back(&sprite);
    }
  }
  // Stops the test on a wrong count, because onTable.back() further down must not be called on an
  // empty list.
  ASSERT_EQ(onTable.size(), 52u);
  EXPECT_EQ(shaded.size(), 52u) << "every card casts its shadow";

  // All the backs share one sprite name, so a card is only identified by name, order and place
  // together. A miss returns null, which the caller reports with pile and card number.
  auto find = [&onTable](const std::string& sprite, int order, auto&& where) -> const engine::DrawnSprite* {
    for (const engine::DrawnSprite* candidate : onTable) {
      if (candidate->spriteName == sprite && candidate->order == order && where(*candidate)) return candidate;
    }
    return nullptr;
  };
  int faces = 0;
  int backs = 0;
  int index = 27;
  for (int pile = 0; pile < 7; ++pile) {
    const glm::vec3 origin = TableLayout::PilePosition(pile);
    for (int k = 0; k <= pile; ++k, --index) {
      const bool top = k == pile;
      const std::string sprite = top ? cards[static_cast<std::size_t>(index)]->ToString() : "CLASSIC";
      // Each card lies 0.3 lower and 0.025 nearer than the one beneath it. The top card of pile 6,
      // with k = 6, is therefore 1.8 below the pile's origin at a depth of -0.15.
      const glm::vec3 world{origin.x, origin.y - 0.3f * static_cast<float>(k),
                            -0.025f * static_cast<float>(k)};
      const engine::DrawnSprite* seen =
          find(sprite, k, [&](const engine::DrawnSprite& d) { return static_cast<bool>(DrawnAt(d, world)); });
      EXPECT_NE(seen, nullptr) << "pile " << pile << " card " << k << " (" << sprite << ")";
      (top ? faces : backs) += seen != nullptr ? 1 : 0;
    }
  }
  EXPECT_EQ(faces, 7);
  EXPECT_EQ(backs, 21);
  // The search above only proves that the expected faces are there. This count also rules out an
  // extra one, such as a stock card lying face up.
  EXPECT_EQ(std::count_if(onTable.begin(), onTable.end(),
                          [](const engine::DrawnSprite* d) { return d->spriteName != "CLASSIC"; }),
            7);

  // The stock's top card is the last one drawn. With 24 cards its order is 23, which puts it at a
  // depth of 23 * 0.025 = 0.575 towards the viewer.
  const engine::DrawnSprite* stockTop = onTable.back();
  EXPECT_EQ(stockTop->spriteName, "CLASSIC");
  EXPECT_EQ(stockTop->order, 23);
  EXPECT_TRUE(DrawnAt(*stockTop, TableLayout::StockPosition(true) + glm::vec3(0, 0, -23 * 0.025f)));
  EXPECT_EQ(GetStock().GetTopCard(), cards[51]);
}

TEST_F(DealtTableSceneTest, DealsAgainFromAFreshSeedOverAPlayedTable) {
  ASSERT_TRUE(dealt);
  // The seed is read through the class and not from a table, so the first one must be kept before
  // the second deal replaces it.
  const int firstSeed = Deck::GameSeed();
  EXPECT_GE(firstSeed, 1);
  EXPECT_TRUE(engine::Log::Contains("Shuffling with gameseed: " + std::to_string(firstSeed)));
  // Some play: a card left in flight and a suit fixed on a foundation.
  FoundationAt(0).SetSuit(CardSuit::CLUBS);
  // The card is detached and attached nowhere, so the new deal has to collect a card that belongs
  // to no spot.
  PileAt(6).DettachCard(*PileAt(6).GetTopCard());

  // Without this reset the flag from the first deal would satisfy the assertion below even if the
  // second deal never finished.
  dealt = false;
  scene::DealFreshTable(table, [this] { dealt = true; });
  Seconds(3.0);
  ASSERT_TRUE(dealt);
  EXPECT_NE(Deck::GameSeed(), firstSeed);
  EXPECT_EQ(FoundationAt(0).Suit(), CardSuit::NONE);
  EXPECT_EQ(GetStock().GetAllAttachedCards().size(), 24u);
  for (int j = 0; j < 7; ++j) {
    EXPECT_EQ(PileAt(j).GetAllAttachedCards().size(), static_cast<std::size_t>(j + 1));
    // Exactly one card per pile is face up, and it is the top one.
    EXPECT_EQ(PileAt(j).GetRevealedCards(), std::vector<Card*>{PileAt(j).GetTopCard()});
  }
  EXPECT_FALSE(table.deck->AreThereDettachedCards());
}

TEST_F(DealtTableSceneTest, TheTableFitsThePhoneWithRoomForTheBars) {
  const glm::vec2 screen = camera->ScreenSize();
  // The screen's height is taken as 24.6 world units. On a screen 1230 pixels high, one pixel
  // would be 0.02 units, and the 1.4 units asked for at the top would be 70 pixels.
  const float unitsPerPixel = 24.6f / screen.y;
  for (const engine::DrawnSprite& sprite : runtime.Renderer().LastFrameSprites()) {
    if (sprite.layer != LayerName::TABLE_SPOT && sprite.layer != LayerName::ATTACHED_CARD) continue;
    EXPECT_GE(sprite.screenRect.x, 0.0f) << sprite.spriteName;
    EXPECT_LE(sprite.screenRect.x + sprite.screenRect.z, screen.x) << sprite.spriteName;
    // Screen y grows upwards here, so y plus height is the sprite's top edge and the difference is
    // the gap above it.
    EXPECT_GE((screen.y - (sprite.screenRect.y + sprite.screenRect.w)) * unitsPerPixel, 1.4f)
        << sprite.spriteName;
  }
  // The longest pile there can be, six face down and thirteen face up, ends above the tool panel.
  const glm::vec3 lowest = PileAt(6).GetCardPosition(18, 12, 6);
  const float bottomEdge =
      camera->WorldToScreenPoint(lowest - glm::vec3(0, TableLayout::CARD_SIZE.y / 2, 0)).y;
  EXPECT_GE(bottomEdge * unitsPerPixel, 2.4f);
}

}  // namespace
}  // namespace game::testing
