/*
 * Creates the score keeper and the movement history under the table, then points the spots and the
 * handles at the same pair. The handles must already hold the game animation and fully wired table
 * spots, since both are read here.
 */
#include "scene/BuildScoreAndHistory.h"

#include "engine/core/Scene.h"
#include "game/rules/PlayerMovementHandler.h"
#include "game/scoring/GameScoreDatabase.h"
#include "game/scoring/GameScoreHandler.h"
#include "game/table/TableSpot.h"
#include "game/table/TableSpots.h"
#include "scene/TableHandles.h"

namespace scene {

void BuildScoreAndHistory(engine::Scene& scene, engine::Transform& table, TableHandles& handles) {
  auto& gameScoreHandler =
      scene.CreateObject("GameScoreHandler", &table).AddComponent<game::GameScoreHandler>();
  // Loading comes before the loop, so if it throws, no spot has been given a handler.
  gameScoreHandler.SetGameScoreDatabase(game::GameScoreDatabase::Load());
  auto& playerMovementHandler =
      scene.CreateObject("PlayerMovementHandler", &table).AddComponent<game::PlayerMovementHandler>();
  playerMovementHandler.gameAnimation = handles.gameAnimation;
  for (game::TableSpot* spot : handles.tableSpots->GetAllTableSpots()) {
    spot->gameScoreHandler = &gameScoreHandler;
    spot->playerMovementHandler = &playerMovementHandler;
  }
  handles.gameScoreHandler = &gameScoreHandler;
  handles.playerMovementHandler = &playerMovementHandler;
}

}  // namespace scene
