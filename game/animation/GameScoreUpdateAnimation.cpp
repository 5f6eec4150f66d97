/*
 * Runs two tweens side by side, the glow's alpha up to 1 in 0.2 seconds and the number to the new
 * score in 0.4, so the glow is fully lit about halfway through the count.
 */
#include "game/animation/GameScoreUpdateAnimation.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace game {

GameScoreUpdateAnimation::GameScoreUpdateAnimation(engine::ui::Text& gameScoreText,
                                                   engine::ui::Image& gameScoreBright)
    : gameScoreText(gameScoreText), gameScoreBright(gameScoreBright) {}

void GameScoreUpdateAnimation::StartAnimation(const glm::vec3& /*scoreOriginPosition*/, int oldScore,
                                              int newScore) {
  engine::TweenEngine& tweens = engine::Tweens();
  engine::ui::UiTweens::Alpha(tweens, gameScoreBright, 1.0f, GLOW_SECONDS);
  // The callbacks capture these references and not this, since the caller may use a temporary that
  // is gone before the first tween step.
  engine::ui::Text& text = gameScoreText;
  engine::ui::Image& bright = gameScoreBright;
  tweens
      .To<int>(
          &text, [oldScore] { return oldScore; }, [&text](int score) { text.SetText(std::to_string(score)); },
          newScore, COUNT_SECONDS, text.Object().LifeToken())
      .OnComplete([&bright, glowLife = bright.Object().LifeToken()] {
        // The text's token guards the count; the glow belongs to another object and needs its own.
        if (glowLife.expired()) return;
        // Below 1 the glow is already going out, or being lit again, for another count.
        if (bright.Alpha() == 1.0f) engine::ui::UiTweens::Alpha(engine::Tweens(), bright, 0.0f, GLOW_SECONDS);
      });
}

}  // namespace game
