/*
 * Turns a signed score into the balloon's text, sprite and text colour, through pointers that must
 * be set before either setter runs.
 */
#include "game/resources/GameScoreBalloonViewHandler.h"

#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void GameScoreBalloonViewHandler::SetScore(int score) {
  // std::to_string writes a minus but no plus, so only a gain needs its sign added.
  gameScoreBalloonText->SetText(score > 0 ? "+" + std::to_string(score) : std::to_string(score));
}

void GameScoreBalloonViewHandler::SetBallloonColor(int score) {
  const bool lost = score < 0;
  gameScoreBalloon->SetSprite(lost ? subtractGameScoreBalloon : addGameScoreBalloon);
  gameScoreBalloonText->SetColor(lost ? subtractGameScoreBalloonTextColor : addGameScoreBalloonTextColor);
}

}  // namespace game
