#pragma once

#include "engine/platform/Runtime.h"
#include "scene/TableHandles.h"
#include "scene/popups/PopupHandles.h"
#include "scene/screens/BuildEndGameScreen.h"
#include "scene/screens/BuildGameScreen.h"
#include "scene/screens/BuildMainScreen.h"
#include "scene/screens/BuildSettingsScreen.h"
#include "scene/screens/BuildStatsScreen.h"
#include "scene/screens/ScreenNavigationHandles.h"

namespace game {
class GameHandler;
}

// The whole game as the executable runs it: the runtime in a window, the texts, the table, the screens over
// it, the popups and the desktop shortcuts. It opens on the main screen.
// The end-to-end tests make one too and step its frames themselves.
class VelmoraApp {
 public:
  explicit VelmoraApp(const engine::Runtime::Options& options);

  engine::Runtime& GetRuntime() { return runtime_; }
  const scene::TableHandles& Table() const { return table_; }
  game::GameHandler& Match() { return *gameHandler_; }
  const scene::PopupHandles& Popups() const { return popups_; }
  const scene::ScreenNavigationHandles& Screens() const { return screens_; }
  const scene::MainScreenHandles& MainScreen() const { return mainScreen_; }
  const scene::GameScreenHandles& GameScreen() const { return gameScreen_; }
  const scene::EndGameScreenHandles& EndGameScreen() const { return endGameScreen_; }
  const scene::StatsScreenHandles& StatsScreen() const { return statsScreen_; }
  const scene::SettingsScreenHandles& SettingsScreen() const { return settingsScreen_; }
  void Run() { runtime_.RunUntilQuit(); }

 private:
  engine::Runtime runtime_;
  scene::TableHandles table_;
  game::GameHandler* gameHandler_ = nullptr;
  scene::PopupHandles popups_;
  scene::ScreenNavigationHandles screens_;
  scene::MainScreenHandles mainScreen_;
  scene::GameScreenHandles gameScreen_;
  scene::EndGameScreenHandles endGameScreen_;
  scene::StatsScreenHandles statsScreen_;
  scene::SettingsScreenHandles settingsScreen_;
};
