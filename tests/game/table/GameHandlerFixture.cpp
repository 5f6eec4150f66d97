/*
 * Builds a whole match in a test runtime, with one MatchScreens object in every screen, animation
 * and input role of the controller. A helper component opens the match on the first frame, and the
 * remaining methods step frames, read the store or rearrange the cards.
 */
#include "tests/game/table/GameHandlerFixture.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/settings/Preferences.h"
#include "game/table/Card.h"
#include "game/table/Deck.h"
#include "game/table/Stock.h"
#include "game/table/TableSpots.h"
#include "scene/BuildMatch.h"
#include "scene/resources/BuildResources.h"

namespace game::testing {

namespace {
// Opens the table on the first frame as a player's Play would: the stored match resumed, or a new deal, so
// that a test may still lay a store of its own before that frame.
class OpenMatchOnFirstFrame : public engine::Component {
 public:
  GameHandler* gameHandler = nullptr;

 protected:
  // The handler's object is activated before a match is started on it, and the component then
  // disables itself once its single job is done.
  void OnFirstFrame() override {
    gameHandler->Object().SetActive(true);
    if (const std::optional<SavedGame> savedGame = gameHandler->GetStoredMatch()) {
      gameHandler->StartSavedGame(*savedGame);
    } else {
      gameHandler->StartGame();
    }
    SetEnabled(false);
  }
};
}  // namespace

GameHandlerFixture::GameHandlerFixture() {
  scene::BuildResources(runtime.GetScene());
  handler = &scene::BuildMatch(runtime.GetScene(), table, nullptr);
  handler->gameScreenViewHandler = &screens;
  handler->gameScreenEvents = &screens;
  handler->endGameScreenEvents = &screens;
  handler->gameScoreAnimation = &screens;
  handler->inputGates = &screens;
  runtime.GetScene().CreateObject("Open Match").AddComponent<OpenMatchOnFirstFrame>().gameHandler = handler;
}

void GameHandlerFixture::RunUntilReady() {
  // The limit is 3600 frames, a minute of play at sixty frames a second. A failed assertion leaves
  // only this function, so the calling test carries on.
  for (int frame = 0; frame < 60 * 60 && !handler->IsReadyForPlayerAction(); ++frame) Frames(1);
  ASSERT_TRUE(handler->IsReadyForPlayerAction()) << "the table never became playable";
}

std::optional<SavedGame> GameHandlerFixture::StoredGame() const { return handler->GetStoredMatch(); }

int GameHandlerFixture::StoredMovementCount() const {
  return static_cast<int>(Preferences::GetPlayerMovements().size());
}

void GameHandlerFixture::ClearTable() {
  table.deck->Clear();
  table.tableSpots->ClearFoundationsSuit();
}

}  // namespace game::testing

namespace game::testing {

void GameHandlerFixture::PutTheRestOnTheStock() {
  for (Card* card : table.deck->GetAllCards()) {
    // Cards a test has already laid keep their place; only those without a spot go to the stock.
    if (card->GetTableSpot() != nullptr) continue;
    card->FlipDown();
    GetStock().AttachCard(*card, true);
  }
}

}  // namespace game::testing
