#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "game/settings/ConfigurationHandler.h"
#include "game/settings/DrawMode.h"
#include "game/settings/Preferences.h"
#include "game/table/Card.h"
#include "game/table/Deck.h"
#include "game/table/Stock.h"
#include "game/table/Waste.h"
#include "tests/game/support/TableFixture.h"

namespace game::testing {

// The real table with cards laid on the stock and the waste as play leaves them. The stock takes its cards
// from the front of the deck's canonical order and the waste from the back half, so the two never share
// one. Every callback of the stock and the spots, every recording and every sound lands in `events`.
class StockWasteFixture : public TableFixture {
 protected:
  // The recycle sound is the one the shared recording sink leaves out.
  class SoundsWithReplenish : public RecordingSoundSink {
   public:
    explicit SoundsWithReplenish(EventLog& log) : RecordingSoundSink(log), log_(log) {}
    void PlayReplenish() override { log_.push_back("sound:replenish"); }

   private:
    EventLog& log_;
  };

  static constexpr int FIRST_WASTE_CARD = 26;

  StockWasteFixture() {
    SFXRepository::InstallSink(&allSounds);
    RecordEverything();
    GetStock().SetOnCardBoughtAction([this] { events.push_back("stock:card-bought"); });
    GetStock().SetCardMoveAnimationEndAction([this] { events.push_back("stock:save"); });
    GetStock().SetReplenishAction([this] { events.push_back("stock:replenish-shown"); });
  }

  Card& Canonical(int index) const {
    return *table.deck->GetAllCardsOrderedByValue()[static_cast<std::size_t>(index)];
  }

  // Face down, bottom first.
  std::vector<Card*> LayStock(int count) {
    std::vector<Card*> cards;
    for (int i = 0; i < count; ++i) {
      Card& card = Canonical(i);
      card.GetTransform().SetPosition(GetStock().GetAttachingCardPosition());
      card.FlipDown();
      GetStock().AddCardOnStock(card);
      cards.push_back(&card);
    }
    return cards;
  }

  // Face up and fanned, bottom first.
  std::vector<Card*> LayWaste(int count) {
    std::vector<Card*> cards;
    for (int i = 0; i < count; ++i) {
      Card& card = Canonical(FIRST_WASTE_CARD + i);
      card.FlipUp();
      GetWaste().AddCardOnWaste(card);
      cards.push_back(&card);
    }
    return cards;
  }

  // Every card not laid yet goes face down onto the last pile. Cards left under the deck count as held,
  // and the stock refuses to recycle while a card is held.
  void LayTheRestAside() {
    for (Card* card : table.deck->GetAllCards()) {
      if (card->GetTableSpot() == nullptr) PileAt(6).AttachCard(*card, true);
    }
  }

  void UseDrawMode(DrawMode drawMode) { Preferences::SaveDrawMode(drawMode); }

  void PlayOnSide(bool rightHanded) { table.configurationHandler->OnRightHandedModeChange(rightHanded); }

  glm::vec3 WastePosition() const { return GetWaste().GetTransform().Position(); }

  // The x of a fan slot, from 0 at the waste spot, on the side the table is laid out for: the fan opens
  // towards the middle of the table.
  float SlotX(int slot) const {
    const float step = ConfigurationHandler::RightHandedMode() ? -0.6f : 0.6f;
    return WastePosition().x + step * static_cast<float>(slot);
  }

  // What happened, without the attach notes every spot logs.
  EventLog Notable() const {
    EventLog notable;
    for (const std::string& event : events) {
      const bool isAttachNote = event.ends_with(":attached") || event.ends_with(":movement-done");
      if (!isAttachNote) notable.push_back(event);
    }
    return notable;
  }

  static std::vector<std::string> Names(const std::vector<Card*>& cards) {
    std::vector<std::string> names;
    for (const Card* card : cards) names.push_back(card->ToString());
    return names;
  }

  SoundsWithReplenish allSounds{events};
};

}  // namespace game::testing
