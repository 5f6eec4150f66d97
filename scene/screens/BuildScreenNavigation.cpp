/*
 * Creates one canvas holding the screen animator and the navigator, hangs a root object for each
 * screen below it, and returns pointers to them. AttachScreenEvents and the screen builders take
 * those handles, so this has to run before any of them.
 */
#include "scene/screens/BuildScreenNavigation.h"

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/ScreenNavigator.h"
#include "scene/screens/ScreenAnimatorGraph.h"
#include "scene/screens/ScreenDropBinding.h"
#include "scene/screens/ScreenLayout.h"

namespace scene {

namespace {
engine::SceneObject& AddScreenObject(engine::Scene& scene, engine::SceneObject& canvas,
                                     game::ScreenID screen) {
  engine::SceneObject& object = scene.CreateObject(ScreenLayout::ObjectName(screen), &canvas.GetTransform());
  engine::ui::RectTransform& rect = engine::ui::RectTransform::Of(object);
  // Anchors on opposite corners with a zero size delta tie the rect to the canvas, so it stays
  // full size when the canvas changes size.
  rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect.SetSizeDelta({0.0f, 0.0f});
  rect.SetAnchoredPosition({0.0f, 0.0f});
  object.AddComponent<engine::ui::CanvasGroup>();
  object.SetActive(screen == ScreenLayout::FIRST_SCREEN);
  return object;
}
}  // namespace

ScreenNavigationHandles BuildScreenNavigation(engine::Scene& scene) {
  ScreenDropBinding::Register();
  ScreenNavigationHandles handles;
  engine::SceneObject& canvas = scene.CreateObject(ScreenLayout::CANVAS_NAME);
  canvas.AddComponent<engine::ui::Canvas>().SetSortingOrder(ScreenLayout::CANVAS_SORTING_ORDER);
  for (const game::ScreenID screen : ScreenLayout::SCREENS_IN_DRAW_ORDER) {
    // The slot comes from the screen's enum value, not from its turn in this loop, so changing the
    // draw order leaves lookups by ID correct.
    handles.screens[static_cast<std::size_t>(screen)] = &AddScreenObject(scene, canvas, screen);
  }
  auto& animator = canvas.AddComponent<engine::Animator>(MakeScreenAnimatorGraph());
  // Screens keep moving while the table's time is held.
  animator.SetUsesUnscaledTime(true);
  // After the animator, which it drives.
  handles.navigator = &canvas.AddComponent<game::ScreenNavigator>();
  handles.canvas = &canvas;
  return handles;
}

}  // namespace scene
