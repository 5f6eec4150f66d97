/*
 * Builds the real table without a window for each test and takes down its global hooks afterwards.
 * The constructor installs the art loader and sound sink, resets the shared state, places the
 * camera, builds the table and runs one frame. Tests then reach cards and spots through the
 * accessors, set up positions with Lay, and may call RecordEverything to swap the spots' callbacks
 * and handlers for logging ones.
 */
#include "tests/game/support/TableFixture.h"

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/HeadlessRenderDevice.h"
#include "engine/render/SpriteLoader.h"
#include "game/resources/SFXRepository.h"
#include "game/settings/ConfigurationHandler.h"
#include "game/settings/SharedState.h"
#include "game/table/Card.h"
#include "game/table/Deck.h"
#include "game/table/Foundation.h"
#include "game/table/Pile.h"
#include "game/table/Stock.h"
#include "game/table/TableSpots.h"
#include "game/table/Waste.h"
#include "scene/BuildTable.h"
#include "scene/TableLayout.h"

namespace game::testing {

namespace {
// Headless textures are plain records of their pixels, so one loader serves every test of the run and
// decodes the art once.
engine::SpriteLoader& SharedArtLoader() {
  // The loader is built on the device, so the device comes first; statics are destroyed in reverse
  // order, which keeps it alive as long as the loader.
  static engine::HeadlessRenderDevice device({1, 1});
  static engine::SpriteLoader loader(device);
  return loader;
}

engine::Runtime::Options Headless() {
  engine::Runtime::Options options;
  options.mode = engine::Runtime::Mode::HEADLESS;
  return options;
}
}  // namespace

TableFixture::TableFixture() : runtime(Headless()) {
  // These are global, so they are set before the table is built and replace whatever an earlier
  // test left.
  engine::SpriteLoader::SetCurrent(&SharedArtLoader());
  SFXRepository::InstallSink(&sounds);
  SharedState::Reset();

  engine::SceneObject& cameraObject = runtime.GetScene().CreateObject("Main Camera");
  cameraObject.GetTransform().SetPosition(scene::TableLayout::CAMERA_POSITION);
  camera = &cameraObject.AddComponent<engine::Camera>();
  camera->SetMain(true);
  camera->SetFieldOfView(scene::TableLayout::CAMERA_FIELD_OF_VIEW);

  table = scene::BuildTable(runtime.GetScene());
  // As the match controller does before the first frame: a first run's settings.
  table.configurationHandler->LoadConfiguration();
  // Before-the-first-frame work: the spots' drop colliders and the cards' suit colours.
  Frames(1);
}

// The sink is a member of this fixture, so leaving it installed would leave a dangling pointer for
// the next sound.
TableFixture::~TableFixture() {
  SFXRepository::InstallSink(nullptr);
  engine::SpriteLoader::SetCurrent(nullptr);
}

Card& TableFixture::CardNamed(std::string_view name) const { return table.deck->GetCardByName(name); }

// Indexes count from 0, and at() throws on one that is out of range.
Pile& TableFixture::PileAt(int index) const {
  return *table.tableSpots->piles.at(static_cast<std::size_t>(index));
}

Foundation& TableFixture::FoundationAt(int index) const {
  return *table.tableSpots->foundations.at(static_cast<std::size_t>(index));
}

Stock& TableFixture::GetStock() const { return *table.tableSpots->stock; }

Waste& TableFixture::GetWaste() const { return *table.tableSpots->waste; }

void TableFixture::Lay(TableSpot& spot, std::initializer_list<std::string_view> cardNames, int faceDown) {
  int index = 0;
  for (std::string_view name : cardNames) {
    Card& card = CardNamed(name);
    // The place is asked for again for each card, after the one before was attached, so a spot can
    // move it as its cards grow.
    card.GetTransform().SetPosition(spot.GetAttachingCardPosition());
    // With faceDown 1 and three cards, only the first lies face down; 0 turns all of them up.
    if (index++ < faceDown) {
      card.FlipDown();
    } else {
      card.FlipUp();
    }
    spot.AttachCard(card, true);
  }
}

void TableFixture::RecordEverything() {
  for (TableSpot* spot : table.tableSpots->GetAllTableSpots()) {
    const std::string name = spot->Object().Name();
    // The name is captured by value because the callbacks outlive this loop.
    spot->SetOnCardAttachedListener([this, name] { events.push_back(name + ":attached"); });
    spot->MovementDoneAction = [this, name] { events.push_back(name + ":movement-done"); };
    spot->SetOnCardMoveSuccessfullyAction([this, name] { events.push_back(name + ":move-counted"); });
    spot->SetSendCardAnimationEndAction([this, name] { events.push_back(name + ":save"); });
    // A deque keeps its elements in place when it grows at the end, so the pointers given to
    // earlier spots stay valid; a vector could move them.
    spot->gameScoreHandler = &scoreHandlers_.emplace_back(events, name);
    spot->playerMovementHandler = &movementHandlers_.emplace_back(events, name);
  }
}

// Valid only after RecordEverything: before that the spot holds another kind of handler and the
// unchecked cast would be wrong.
RecordingMovementHandler& TableFixture::MovementsOf(const TableSpot& spot) {
  return *static_cast<RecordingMovementHandler*>(spot.playerMovementHandler);
}

}  // namespace game::testing
