#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Runtime.h"
#include "game/resources/SFXRepository.h"
#include "game/table/Card.h"
#include "game/table/Deck.h"
#include "game/table/Foundation.h"
#include "game/table/Pile.h"
#include "game/table/Stock.h"
#include "game/table/TableSpots.h"
#include "game/table/Waste.h"
#include "scene/TableHandles.h"
#include "tests/game/support/EventLog.h"
#include "tests/game/support/RecordingMovementHandler.h"
#include "tests/game/support/RecordingScoreHandler.h"
#include "tests/game/support/RecordingSoundSink.h"

namespace engine {
class Camera;
}

namespace game::testing {

// The real table, built by the scene code on the headless runtime and seen by a camera placed as the app
// places it, with the scene's own movement history and score keeper. Sounds go to a recording sink.
class TableFixture : public ::testing::Test {
 protected:
  TableFixture();
  ~TableFixture() override;

  // Frames of exactly 1/60 s.
  void Frames(int count) { runtime.AdvanceFrames(count); }
  void Seconds(double seconds) { runtime.Advance(seconds); }

  Card& CardNamed(std::string_view name) const;
  Pile& PileAt(int index) const;
  Foundation& FoundationAt(int index) const;
  Stock& GetStock() const;
  Waste& GetWaste() const;

  // Attaches the named cards to the spot, bottom first: the first `faceDown` of them face down, the rest
  // face up.
  void Lay(TableSpot& spot, std::initializer_list<std::string_view> cardNames, int faceDown);

  // Every spot logs its callbacks into `events` and gets its own recording score and movement handlers.
  void RecordEverything();
  RecordingMovementHandler& MovementsOf(const TableSpot& spot);

  engine::Runtime runtime;
  EventLog events;
  RecordingSoundSink sounds{events};
  engine::Camera* camera = nullptr;
  scene::TableHandles table;

 private:
  std::deque<RecordingScoreHandler> scoreHandlers_;
  std::deque<RecordingMovementHandler> movementHandlers_;
};

}  // namespace game::testing
