/*
 * Creates the match controller and hands it the parts made by the table builder. The move finder
 * is not among the table handles, so it is looked up in the scene by object name; the celebrations
 * are built here as part of the wiring.
 */
#include "scene/BuildMatch.h"

#include <stdexcept>

#include "engine/core/Scene.h"
#include "game/animation/EndGameAnimation.h"
#include "game/input/InputChecker.h"
#include "game/rules/Solutioner.h"
#include "game/settings/ConfigurationHandler.h"
#include "game/table/GameHandler.h"
#include "game/table/GameTimeController.h"
#include "scene/BuildEndGameAnimation.h"

namespace scene {

game::GameHandler& BuildMatch(engine::Scene& scene, const TableHandles& table,
                              game::CameraAnimation* cameraAnimation) {
  // The name must match the one BuildTable gives the finder's object. The check runs before
  // anything is created, so a failed call adds no objects to the scene.
  engine::SceneObject* solutionerObject = scene.Find("Solutioner");
  if (solutionerObject == nullptr || solutionerObject->Get<game::Solutioner>() == nullptr)
    throw std::logic_error("BuildMatch needs the table's move finder: build the table first");

  engine::SceneObject& object = scene.CreateObject("GameHandler");
  // The controller takes the clock from its own object when it is made.
  object.AddComponent<game::GameTimeController>();
  auto& gameHandler = object.AddComponent<game::GameHandler>();
  gameHandler.deck = table.deck;
  gameHandler.solutioner = solutionerObject->Get<game::Solutioner>();
  gameHandler.tableSpots = table.tableSpots;
  gameHandler.gameAnimation = table.gameAnimation;
  gameHandler.gameScoreHandler = table.gameScoreHandler;
  gameHandler.playerMovementHandler = table.playerMovementHandler;
  gameHandler.cameraAnimation = cameraAnimation;
  // This call also sets the physics rules, so the physics world must exist by now.
  gameHandler.endGameAnimation = &BuildEndGameAnimation(scene, cameraAnimation);
  gameHandler.inputGates = &game::InputChecker::Shared();
  gameHandler.configurationHandler = table.configurationHandler;
  return gameHandler;
}

}  // namespace scene
