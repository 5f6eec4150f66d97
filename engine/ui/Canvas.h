#pragma once

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace engine::ui {

class RectTransform;

// The root of a screen-space user interface. Layouts are written for a 1080 x 2220 portrait screen and
// scaled by the screen's shorter side, so a control keeps its share of a phone's width in either
// orientation. The canvas's Transform carries that scale, which makes the world position of everything
// under it a screen point in pixels from the bottom-left corner.
//
// A canvas lives on a root object. Canvases draw in ascending sorting order, later roots on top of
// earlier ones with the same order.
class Canvas : public Component {
 public:
  static constexpr glm::vec2 REFERENCE_RESOLUTION{1080.0f, 2220.0f};

  static float ScaleFor(glm::ivec2 screenSize);
  // The canvas at the root of the object's tree, or nullptr.
  static Canvas* Of(const SceneObject& object);
  // Every active canvas of the scene, back to front.
  static std::vector<Canvas*> InDrawOrder(const Scene& scene);

  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  // A canvas that does not block raycasts is seen but cannot be touched: touches fall through to what
  // lies under it.
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

  // Pins the screen size (tests, off-screen captures); otherwise the current render device's drawable
  // size is used.
  void SetScreenSize(glm::ivec2 size);
  void FollowDeviceSize();
  glm::ivec2 ScreenSize() const { return applied_; }
  float Scale() const { return ScaleFor(applied_); }
  // Takes up the screen size if it changed: the pinned size, else the current device's (the reference
  // resolution while there is neither). Anchored positions below survive a resize.
  void Refresh();
  // The same for a known drawable size, which a pinned size still overrides.
  void Refresh(glm::ivec2 drawableSize);

 protected:
  void OnCreated() override { Refresh(); }
  void OnFrame() override { Refresh(); }

 private:
  void Apply(glm::ivec2 size);

  int sortingOrder_ = 0;
  bool blocksRaycasts_ = true;
  std::optional<glm::ivec2> pinned_;
  glm::ivec2 applied_{0};
};

}  // namespace engine::ui
