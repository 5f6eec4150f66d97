#include <cstdio>
#include <exception>
#include <string>

#include <SDL.h>

#include "app/DesktopShortcuts.h"
#include "engine/core/Scene.h"
#include "engine/platform/Runtime.h"
#include "engine/render/Camera.h"

namespace {

// A start-up failure is one clear line, shown in a dialog where there is a desktop and always on stderr.
int FailStartUp(const std::string& message) {
  std::fprintf(stderr, "Velmora Solitaire cannot start: %s\n", message.c_str());
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Velmora Solitaire", message.c_str(), nullptr);
  return 1;
}

void BuildScene(engine::Scene& scene) {
  engine::SceneObject& camera = scene.CreateObject("Main Camera");
  auto& view = camera.AddComponent<engine::Camera>();
  view.SetMain(true);
  view.SetBackgroundColor({0.05f, 0.29f, 0.17f, 1.0f});
  camera.GetTransform().SetPosition({0, -2, -27});
  scene.CreateObject("Desktop Shortcuts").AddComponent<DesktopShortcuts>();
}

}  // namespace

int main(int, char**) {
  try {
    engine::Runtime::Options options;
    options.mode = engine::Runtime::Mode::WINDOW;
    engine::Runtime runtime(options);
    BuildScene(runtime.GetScene());
    runtime.RunUntilQuit();
    return 0;
  } catch (const std::exception& failure) {
    return FailStartUp(failure.what());
  }
}
