#pragma once

namespace engine::ui {
class RectTransform;
}

namespace game {

// Slides the game screen's bottom panel in and out. The panel is anchored to the bottom edge; shown, it
// sits on the banner strip when one is shown there, else on the edge itself; hidden, it lies just below
// the edge.
class GameHUDAnimations {
 public:
  static constexpr float SLIDE_SECONDS = 0.2f;

  void ShowBottomPanel(engine::ui::RectTransform& bottomPanel,
                       const engine::ui::RectTransform& standardBannerBackground);
  void HideBottomPanel(engine::ui::RectTransform& bottomPanel,
                       const engine::ui::RectTransform& standardBannerBackground);

 private:
  static void SlideTo(engine::ui::RectTransform& bottomPanel, float height);
};

}  // namespace game
