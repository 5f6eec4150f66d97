/*
 * Chooses where the points of a score change start and hands that place to the score animation.
 * The type of change decides: a button's icon for an aid, otherwise the screen point of a card
 * found through the movement history. The history must therefore already hold the movement that
 * scored when Show is called. Without a score animation nothing happens, not even the glint.
 */
#include "game/table/ScoreChangePresenter.h"

#include <glm/vec3.hpp>

#include "engine/render/Camera.h"
#include "game/animation/GameAnimation.h"
#include "game/animation/IGameScoreAnimation.h"
#include "game/rules/PlayerMovement.h"
#include "game/rules/PlayerMovementHandler.h"
#include "game/screens/IGameScreenView.h"
#include "game/table/Card.h"
#include "game/table/Pile.h"
#include "game/table/TableSpot.h"

namespace game {

namespace {

glm::vec3 ScreenPointOf(const glm::vec3& worldPosition) {
  const engine::Camera* camera = engine::Camera::Main();
  // Without a main camera the world position is passed on unchanged.
  return camera != nullptr ? camera->WorldToScreenPoint(worldPosition) : worldPosition;
}

}  // namespace

void ScoreChangePresenter::Show(const Views& views, PlayerMovementHandler& history, int lastScore,
                                int currentScore, GameScoringType type) {
  if (views.scoreAnimation == nullptr) return;
  const Card* movedCard = history.GetLastMovedCard();
  glm::vec3 origin = movedCard != nullptr ? movedCard->GetTransform().Position() : glm::vec3(0.0f);
  const IGameScreenView* view = views.screenView;
  glm::vec3 start{0.0f};
  switch (type) {
    case GameScoringType::MOVE_CARD_TO_FOUNDATION:
      // The glint takes the world position, while the flying points take the screen point computed
      // next.
      if (views.gameAnimation != nullptr) views.gameAnimation->ShowCardGlint(origin);
      start = ScreenPointOf(origin);
      break;
    // An aid's cost flies from its button; the icons are already where the score counter lives.
    case GameScoringType::USE_TIP:
      start = view != nullptr ? view->TipIconPosition() : origin;
      break;
    case GameScoringType::USE_MAGIC_WAND:
      start = view != nullptr ? view->MagicWandIconPosition() : origin;
      break;
    case GameScoringType::USE_UNDO:
      start = view != nullptr ? view->UndoIconPosition() : origin;
      break;
    default: {
      // A reveal scores on the card just turned over, not on the card that uncovered it.
      const PlayerMovement* last = history.GetLastMovementToUndo();
      // By now the old pile's top is the card that was under the moved one. If that pile is empty,
      // or either spot is not a pile, the origin stays on the moved card. A null spot fails the
      // cast and is covered too.
      if (last != nullptr && dynamic_cast<const Pile*>(last->GetOldTableSpot()) != nullptr &&
          dynamic_cast<const Pile*>(last->GetNewTableSpot()) != nullptr) {
        if (const Card* top = last->GetOldTableSpot()->GetTopCard()) origin = top->GetTransform().Position();
      }
      start = ScreenPointOf(origin);
      break;
    }
  }
  views.scoreAnimation->StartAnimation(start, lastScore, currentScore);
}

}  // namespace game
