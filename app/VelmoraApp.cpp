#include "app/VelmoraApp.h"

#include "app/DesktopShortcuts.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"

VelmoraApp::VelmoraApp(const engine::Runtime::Options& options) : runtime_(options) {
  engine::Scene& scene = runtime_.GetScene();
  engine::SceneObject& camera = scene.CreateObject("Main Camera");
  auto& view = camera.AddComponent<engine::Camera>();
  view.SetMain(true);
  view.SetBackgroundColor({0.05f, 0.29f, 0.17f, 1.0f});
  camera.GetTransform().SetPosition({0, -2, -27});
  scene.CreateObject("Desktop Shortcuts").AddComponent<DesktopShortcuts>();
}
