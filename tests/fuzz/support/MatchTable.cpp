#include "tests/fuzz/support/MatchTable.h"

#include <cstdlib>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/store/PreferenceStore.h"
#include "game/settings/ConfigurationHandler.h"
#include "game/settings/Preferences.h"
#include "game/settings/SharedState.h"
#include "game/table/Card.h"
#include "game/table/Deck.h"
#include "game/table/GameHandler.h"
#include "game/table/TableSnapshot.h"
#include "game/table/TableSpot.h"
#include "game/table/TableSpots.h"
#include "scene/BuildMatch.h"
#include "scene/BuildTable.h"
#include "scene/TableLayout.h"
#include "scene/resources/BuildResources.h"
#include "tests/fuzz/support/FuzzCheck.h"
#include "tests/fuzz/support/FuzzEnvironment.h"

namespace fuzz {

namespace {

engine::Runtime::Options Headless() {
  // Before the runtime opens SDL: no sound card and no display are needed, or wanted, here.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  QuietLog();
  engine::Runtime::Options options;
  options.mode = engine::Runtime::Mode::HEADLESS;
  return options;
}

// Long frames: the motions only have to end, and every frame of the whole table costs.
constexpr double FRAME_SECONDS = 0.1;

}  // namespace

MatchTable& MatchTable::Get() {
  static MatchTable table;
  return table;
}

MatchTable::MatchTable() : runtime_(Headless()) {
  engine::Scene& scene = runtime_.GetScene();
  game::SharedState::Reset();
  engine::SceneObject& cameraObject = scene.CreateObject("Main Camera");
  cameraObject.GetTransform().SetPosition(scene::TableLayout::CAMERA_POSITION);
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.SetMain(true);
  camera.SetFieldOfView(scene::TableLayout::CAMERA_FIELD_OF_VIEW);
  scene::BuildResources(scene);
  table_ = scene::BuildTable(scene);
  table_.configurationHandler->LoadConfiguration();
  handler_ = &scene::BuildMatch(scene, table_, nullptr);
  // A first match dealt as Play deals it.
  handler_->StartGame();
  runtime_.AdvanceFrames(1);
  FUZZ_CHECK(SettleWithin(120.0));
}

engine::PreferenceStore& MatchTable::Store() { return engine::PreferenceStore::Current(); }

void MatchTable::Store(std::string_view savedGame, std::string_view playerMovements) {
  inputStore_.reset();
  engine::PreferenceStore& store = inputStore_.emplace().Get();
  store.SetString(game::Preferences::SAVED_GAME, std::string(savedGame));
  if (!playerMovements.empty())
    store.SetString(game::Preferences::PLAYER_MOVEMENTS, std::string(playerMovements));
}

bool MatchTable::ResumeStored() {
  const std::optional<game::SavedGame> stored = handler_->GetStoredMatch();
  if (!stored) return false;
  handler_->StartSavedGame(*stored);
  return true;
}

bool MatchTable::SettleWithin(double seconds) {
  // At least one frame: an action asked for just now may not have set anything moving yet.
  for (double spent = 0; spent < seconds; spent += FRAME_SECONDS) {
    runtime_.Frame(FRAME_SECONDS);
    if (handler_->IsReadyForPlayerAction() && handler_->IsTableAtRest()) {
      // A save that waited for the table to come to rest is made on the frame after.
      runtime_.Frame(FRAME_SECONDS);
      return true;
    }
  }
  return false;
}

void MatchTable::CheckCardsWhole() const {
  std::size_t placed = 0;
  for (const game::TableSpot* spot : table_.tableSpots->GetAllTableSpots()) {
    const std::vector<game::Card*> cards = spot->GetAllAttachedCards();
    for (std::size_t index = 0; index < cards.size(); ++index) {
      FUZZ_CHECK(cards[index]->GetTableSpot() == spot);
      FUZZ_CHECK(cards[index]->Order() == static_cast<int>(index));
    }
    placed += cards.size();
  }
  for (const game::Card* card : table_.deck->GetAllCards()) FUZZ_CHECK(card->GetTableSpot() != nullptr);
  FUZZ_CHECK(placed == table_.deck->GetAllCards().size());
}

void MatchTable::CheckStoredMatchIsTheTable() const {
  const std::optional<game::SavedGame> stored = handler_->GetStoredMatch();
  FUZZ_CHECK(stored.has_value());
  FUZZ_CHECK(stored->TableSpotsData == game::TableSnapshot::Take(*table_.tableSpots));
}

}  // namespace fuzz
