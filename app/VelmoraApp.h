#pragma once

#include "engine/platform/Runtime.h"
#include "scene/TableHandles.h"
#include "scene/popups/PopupHandles.h"

namespace game {
class GameHandler;
}

// The whole game as the executable runs it: the runtime in a window, the texts, the table, the popups and the
// desktop shortcuts.
// The end-to-end tests make one too and step its frames themselves.
class VelmoraApp {
 public:
  explicit VelmoraApp(const engine::Runtime::Options& options);

  engine::Runtime& GetRuntime() { return runtime_; }
  const scene::TableHandles& Table() const { return table_; }
  game::GameHandler& Match() { return *gameHandler_; }
  const scene::PopupHandles& Popups() const { return popups_; }
  void Run() { runtime_.RunUntilQuit(); }

 private:
  engine::Runtime runtime_;
  scene::TableHandles table_;
  game::GameHandler* gameHandler_ = nullptr;
  scene::PopupHandles popups_;
};
