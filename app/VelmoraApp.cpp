/*
 * Assembles the whole scene in one constructor and keeps the handles the builders return. Later
 * builders take objects made by earlier ones, so the order of the calls is part of the wiring.
 * Where two parts need each other, the one built first gets its pointer filled in once the second
 * exists.
 */
#include "app/VelmoraApp.h"

#include "app/DebugFormKey.h"
#include "app/DesktopMatchKeys.h"
#include "app/DesktopShortcuts.h"
#include "app/SolverLineKey.h"
#include "engine/core/Scene.h"
#include "engine/platform/BuildKind.h"
#include "game/input/CardInputHandler.h"
#include "game/localization/GameStringsLoader.h"
#include "game/screens/endgame/EndGameScreenEvents.h"
#include "game/screens/game/GameScreenEvents.h"
#include "game/screens/popups/PopupHandler.h"
#include "game/settings/ConfigurationHandler.h"
#include "game/settings/SharedState.h"
#include "game/solver/LostPositionWatch.h"
#include "game/table/GameHandler.h"
#include "scene/BuildLocalization.h"
#include "scene/BuildMatch.h"
#include "scene/BuildTable.h"
#include "scene/CameraRig.h"
#include "scene/TableBackdrop.h"
#include "scene/popups/BuildPopups.h"
#include "scene/resources/BuildResources.h"
#include "scene/screens/BuildScreenNavigation.h"

// The runtime comes first because the scene that everything below is added to belongs to it.
VelmoraApp::VelmoraApp(const engine::Runtime::Options& options) : runtime_(options) {
  // A new scene starts from the program's first state, whatever an earlier app in this process left.
  game::SharedState::Reset();
  engine::Scene& scene = runtime_.GetScene();
  // Before anything that shows a text.
  scene::BuildLocalization(scene);
  const scene::CameraRig camera = scene::BuildCameraRig(scene);
  scene.CreateObject("Desktop Shortcuts").AddComponent<DesktopShortcuts>();
  const scene::ResourceHandles resources = scene::BuildResources(scene);

  // The table's configuration handler gets its backdrop and sky here, before the settings screen
  // is given the same handler.
  table_ = scene::BuildTable(scene);
  table_.configurationHandler->backgroundPattern = &scene::BuildTableBackdrop(scene);
  table_.configurationHandler->animatedSkybox = camera.skyboxAnimation;
  // The pointer is kept because the screens, the keys and Match() all reach the match through it.
  gameHandler_ = &scene::BuildMatch(scene, table_, camera.cameraAnimation);
  popups_ = scene::BuildPopups(scene, game::GameStringsLoader::GetGameStrings());
  screens_ = scene::BuildScreenNavigation(scene);
  // The popups are built before the screens, which take their handler, so the navigator can only
  // be handed back to them now.
  popups_.handler->screenNavigator = screens_.navigator;
  // An object with exactly this name, carrying the handler, must already be in the scene: the
  // result is dereferenced at once, so renaming it breaks start-up.
  game::CardInputHandler& cardInput = *scene.Find("Solutioner")->Get<game::CardInputHandler>();
  gameScreen_ =
      scene::BuildGameScreen(screens_, *popups_.handler, *gameHandler_, cardInput, resources.songRepository);
  endGameScreen_ = scene::BuildEndGameScreen(screens_, *popups_.handler, *gameScreen_.events, cardInput);
  // The match was built long before this screen, so its link to the end of the match is set
  // afterwards.
  gameHandler_->endGameScreenEvents = endGameScreen_.events;
  mainScreen_ = scene::BuildMainScreen(screens_, *popups_.handler, *gameScreen_.events);
  statsScreen_ = scene::BuildStatsScreen(screens_, *popups_.handler);
  // The watch takes references to the match and the table spots, so both must exist by now.
  gameScreen_.events->lostPositionWatch =
      &scene.CreateObject("Lost Position Watch")
           .AddComponent<game::solver::LostPositionWatch>(*gameHandler_, *table_.tableSpots);
  settingsScreen_ = scene::BuildSettingsScreen(screens_, *popups_.handler, *table_.configurationHandler,
                                               *gameScreen_.events);
  // The component is created with null pointers and filled in right after. Its OnFrame uses the
  // match and the screen events without a null check, so both must be set before the first frame.
  auto& matchKeys = scene.CreateObject("Desktop Match Keys").AddComponent<DesktopMatchKeys>();
  matchKeys.gameHandler = gameHandler_;
  matchKeys.gameScreenEvents = gameScreen_.events;
  matchKeys.popupHandler = popups_.handler;
  if (engine::BuildKind::IsDevelopment()) {
    auto& debugForm = scene.CreateObject("Debug Form Key").AddComponent<DebugFormKey>();
    debugForm.gameHandler = gameHandler_;
    debugForm.popupHandler = popups_.handler;
    // This key takes its match and table through the constructor, so it has no fields to set
    // afterwards.
    scene.CreateObject("Solver Line Key").AddComponent<SolverLineKey>(*gameHandler_, *table_.tableSpots);
  }
}
