/*
 * Builds tweens from a getter, a setter and an end value, and leaves the stepping to the
 * TweenEngine. The component's address is the key to kill a tween by, and its object's life token
 * ends it.
 */
#include "engine/ui/UiTweens.h"

#include <glm/vec4.hpp>

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Visual.h"

namespace engine::ui {

// The lambdas hold `rect` by reference, so the life token is what keeps the tween from outliving
// what it writes to.
TweenHandle UiTweens::AnchoredPosition(TweenEngine& tweens, RectTransform& rect, glm::vec2 end,
                                       float duration) {
  return tweens.To<glm::vec2>(
      &rect, [&rect] { return rect.AnchoredPosition(); },
      [&rect](glm::vec2 position) { rect.SetAnchoredPosition(position); }, end, duration,
      rect.Object().LifeToken());
}

// The colour travels as a vec4 and comes back with its alpha. A Color and an Alpha tween on one
// visual therefore both write the alpha, and whichever runs last in a frame wins.
TweenHandle UiTweens::Color(TweenEngine& tweens, Visual& visual, const engine::Color& end, float duration) {
  return tweens.To<glm::vec4>(
      &visual,
      [&visual] {
        const engine::Color color = visual.GetColor();
        return glm::vec4(color.r, color.g, color.b, color.a);
      },
      [&visual](glm::vec4 color) {
        visual.SetColor({color.r, color.g, color.b, color.a});
      },
      glm::vec4(end.r, end.g, end.b, end.a), duration, visual.Object().LifeToken());
}

TweenHandle UiTweens::Alpha(TweenEngine& tweens, Visual& visual, float end, float duration) {
  return tweens.To<float>(
      &visual, [&visual] { return visual.Alpha(); }, [&visual](float alpha) { visual.SetAlpha(alpha); }, end,
      duration, visual.Object().LifeToken());
}

TweenHandle UiTweens::Alpha(TweenEngine& tweens, CanvasGroup& group, float end, float duration) {
  return tweens.To<float>(
      &group, [&group] { return group.Alpha(); }, [&group](float alpha) { group.SetAlpha(alpha); }, end,
      duration, group.Object().LifeToken());
}

}  // namespace engine::ui
