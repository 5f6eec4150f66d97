#pragma once

#include <memory>

#include "engine/platform/Runtime.h"
#include "scene/TableHandles.h"

// The whole game as the executable runs it: the runtime in a window, the table, and the desktop shortcuts.
// The end-to-end tests make one too and step its frames themselves.
class VelmoraApp {
 public:
  explicit VelmoraApp(const engine::Runtime::Options& options);

  engine::Runtime& GetRuntime() { return runtime_; }
  const scene::TableHandles& Table() const { return table_; }
  void Run() { runtime_.RunUntilQuit(); }

 private:
  engine::Runtime runtime_;
  scene::TableHandles table_;
};
