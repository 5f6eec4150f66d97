#pragma once

#include <glm/vec3.hpp>

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

// The score counter taking in a change: the glow behind it lights up while the number counts from the
// old score to the new one, and fades once the count is done. The tweens it starts are addressed by the
// counter's text and the glow's image, so whoever owns those can stop a count.
class GameScoreUpdateAnimation {
 public:
  static constexpr float GLOW_SECONDS = 0.2f;
  static constexpr float COUNT_SECONDS = 0.4f;

  GameScoreUpdateAnimation(engine::ui::Text& gameScoreText, engine::ui::Image& gameScoreBright);

  // The origin is where the points came from; the counter does not need it.
  void StartAnimation(const glm::vec3& scoreOriginPosition, int oldScore, int newScore);

 private:
  engine::ui::Text& gameScoreText;
  engine::ui::Image& gameScoreBright;
};

}  // namespace game
