#pragma once

#include <glm/vec2.hpp>

#include "engine/render/RenderDevice.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/TweenHandle.h"

namespace engine::ui {

class CanvasGroup;
class Visual;
class RectTransform;

// Tweens of the user interface's own values. Each is addressed by the component it animates (kill them
// with `Kill(&rect)`, `Kill(&visual)`, `Kill(&group)`) and dies, without completing, with its object.
class UiTweens {
 public:
  static TweenHandle AnchoredPosition(TweenEngine& tweens, RectTransform& rect, glm::vec2 end,
                                      float duration);
  static TweenHandle Color(TweenEngine& tweens, Visual& visual, const engine::Color& end, float duration);
  static TweenHandle Alpha(TweenEngine& tweens, Visual& visual, float end, float duration);
  static TweenHandle Alpha(TweenEngine& tweens, CanvasGroup& group, float end, float duration);
};

}  // namespace engine::ui
