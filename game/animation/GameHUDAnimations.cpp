#include "game/animation/GameHUDAnimations.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace game {

void GameHUDAnimations::ShowBottomPanel(engine::ui::RectTransform& bottomPanel,
                                        const engine::ui::RectTransform& standardBannerBackground) {
  const bool bannerShown = standardBannerBackground.Object().ActiveSelf();
  SlideTo(bottomPanel, bannerShown ? standardBannerBackground.Size().y : 0.0f);
}

void GameHUDAnimations::HideBottomPanel(engine::ui::RectTransform& bottomPanel,
                                        const engine::ui::RectTransform& /*standardBannerBackground*/) {
  SlideTo(bottomPanel, -bottomPanel.Size().y);
}

void GameHUDAnimations::SlideTo(engine::ui::RectTransform& bottomPanel, float height) {
  engine::TweenEngine& tweens = engine::Tweens();
  // A slide the other way still under way gives up, so the panel turns back from where it is.
  tweens.Kill(&bottomPanel);
  engine::ui::UiTweens::AnchoredPosition(tweens, bottomPanel, {bottomPanel.AnchoredPosition().x, height},
                                         SLIDE_SECONDS);
}

}  // namespace game
