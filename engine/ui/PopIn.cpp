/*
 * Restarts a scale and fade animation whenever the component is enabled. The scale runs on the
 * Transform and the fade on the canvas group, as two tweens of equal length and easing.
 */
#include "engine/ui/PopIn.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace engine::ui {

CanvasGroup& PopIn::Group() {
  if (auto* group = Object().Get<CanvasGroup>()) return *group;
  return Object().AddComponent<CanvasGroup>();
}

void PopIn::OnEnabled() {
  Transform& transform = GetTransform();
  CanvasGroup& group = Group();
  // With no tween engine nothing would ever finish the animation, so the object goes straight to
  // its final look.
  if (!TweenEngine::HasCurrent()) {
    transform.SetLocalScale(glm::vec3(1.0f));
    group.SetAlpha(1.0f);
    return;
  }
  TweenEngine& tweens = TweenEngine::Current();
  // A showing that interrupts the last one starts over rather than finishing from half way.
  tweens.Kill(&transform);
  tweens.Kill(&group);
  transform.SetLocalScale({startScale_, startScale_, 1.0f});
  group.SetAlpha(0.0f);
  tweens.ScaleLocal(transform, glm::vec3(1.0f), duration_).SetEasing(Ease::OUT_QUAD);
  UiTweens::Alpha(tweens, group, 1.0f, duration_).SetEasing(Ease::OUT_QUAD);
}

}  // namespace engine::ui
