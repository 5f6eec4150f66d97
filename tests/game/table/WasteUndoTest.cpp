/*
 * Checks how a waste takes a card sent to it. SendBack lays fresh cards, forgets the aims recorded
 * so far and sends the card. The tests then read roomMade and aimedAt, which ObservedWaste fills
 * on the way to the real Waste code. Only an undo that names the pile it comes from should make
 * room.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Scene.h"
#include "tests/game/support/TableFixture.h"

namespace game::testing {
namespace {

// A waste that tells when it is asked to make room and which slot a card is aimed at.
class ObservedWaste : public Waste {
 public:
  void OnMovementUndo() override { ++roomMade; }
  glm::vec3 GetCardPosition(int order) const override {
    aimedAt.push_back(order);
    return Waste::GetCardPosition(order);
  }

  int roomMade = 0;
  // Mutable because GetCardPosition is const and still has to record its argument.
  mutable std::vector<int> aimedAt;
};

class WasteUndoTest : public TableFixture {
 protected:
  WasteUndoTest() {
    engine::SceneObject& object = runtime.GetScene().CreateObject("ObservedWaste");
    object.GetTransform().SetPosition({2.0f, 7.5f, 0.0f});
    waste = &object.AddComponent<ObservedWaste>();
    waste->deck = table.deck;
    waste->gameAnimation = table.gameAnimation;
  }

  // A card of Pile2 brought back to a waste holding `onWaste` cards.
  void SendBack(int onWaste, PlayerMovementType type, TableSpot* from) {
    static const char* const wasteCards[] = {"TWO HEARTS", "THREE HEARTS", "FOUR HEARTS", "FIVE HEARTS"};
    // At most four cards can be asked for, one for each name in wasteCards.
    for (int i = 0; i < onWaste; ++i) Lay(*waste, {wasteCards[i]}, 0);
    Lay(PileAt(1), {"NINE CLUBS"}, 0);
    // Laying cards may ask for positions too; from here on only the send's own aim is recorded.
    waste->aimedAt.clear();
    waste->SendCardToMe(CardNamed("NINE CLUBS"), type, from, 0.0f, nullptr);
  }

  ObservedWaste* waste = nullptr;
};

// Up to two cards on the waste, the returning card takes the next slot, so 2 aims at 2. From three
// on, it aims one lower: 3 at 2, and 4 at 3.
TEST_F(WasteUndoTest, AnUndoMakesRoomAndAimsAtTheNewTopSlotOfTheFan) {
  struct Case {
    int onWaste;
    int aimedOrder;
  } const cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {4, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.onWaste);
    table.deck->Clear();
    // The cases share one fixture, and SendBack resets the aims but not this counter.
    waste->roomMade = 0;
    SendBack(c.onWaste, PlayerMovementType::UNDO, &PileAt(1));
    EXPECT_EQ(waste->roomMade, 1);
    ASSERT_EQ(waste->aimedAt.size(), 1u);
    EXPECT_EQ(waste->aimedAt[0], c.aimedOrder);
    Frames(12);
    EXPECT_EQ(CardNamed("NINE CLUBS").GetTableSpot(), waste);
  }
}

TEST_F(WasteUndoTest, OtherSendsToTheWasteMakeNoRoom) {
  struct Case {
    const char* name;
    PlayerMovementType type;
    bool fromPile;
  } const cases[] = {{"undo from nowhere", PlayerMovementType::UNDO, false},
                     {"back to its own spot", PlayerMovementType::NONE, false},
                     {"a player's move", PlayerMovementType::DRAG_AND_DROP, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    table.deck->Clear();
    waste->roomMade = 0;
    SendBack(3, c.type, c.fromPile ? &PileAt(1) : nullptr);
    EXPECT_EQ(waste->roomMade, 0);
    ASSERT_EQ(waste->aimedAt.size(), 1u);
    // Without room being made, the card is aimed past the three lying there, at slot 3, where an
    // undo from a pile aims at 2.
    EXPECT_EQ(waste->aimedAt[0], 3);
    Frames(12);
  }
}

}  // namespace
}  // namespace game::testing
