#include "app/VelmoraApp.h"

#include "app/DesktopShortcuts.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "scene/BuildTable.h"
#include "scene/DealFreshTable.h"
#include "scene/TableBackdrop.h"
#include "scene/TableLayout.h"

VelmoraApp::VelmoraApp(const engine::Runtime::Options& options) : runtime_(options) {
  engine::Scene& scene = runtime_.GetScene();
  engine::SceneObject& camera = scene.CreateObject("Main Camera");
  auto& view = camera.AddComponent<engine::Camera>();
  view.SetMain(true);
  view.SetPerspective(scene::TableLayout::CAMERA_FIELD_OF_VIEW, engine::Camera::DEFAULT_NEAR,
                      engine::Camera::DEFAULT_FAR);
  view.SetBackgroundColor({0.05f, 0.29f, 0.17f, 1.0f});
  camera.GetTransform().SetPosition(scene::TableLayout::CAMERA_POSITION);
  scene.CreateObject("Desktop Shortcuts").AddComponent<DesktopShortcuts>();

  table_ = scene::BuildTable(scene);
  scene::BuildTableBackdrop(scene);
  // Until matches start themselves, every launch deals a fresh table to look at.
  scene::DealFreshTable(table_);
}
