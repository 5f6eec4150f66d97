/*
 * Sends cards from wherever they lie to the markers of a figure, pairing the sorted cards with the
 * markers by index. Markers are gathered at creation, after which one call starts a staggered move
 * and turn per card. The last move reports the cards left over to a virtual hook that does nothing
 * here.
 */
#include "game/animation/FigureOfCardsAnimation.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenEngine.h"
#include "game/animation/WorldPoint.h"
#include "game/table/Card.h"

namespace game {

void FigureOfCardsAnimation::OnCreated() {
  if (const engine::Camera* camera = engine::Camera::Main()) {
    glm::vec3 position = GetTransform().Position();
    position.x = camera->GetTransform().Position().x;
    GetTransform().SetPosition(position);
  }
  baseWorldPoints = Object().CollectInChildren<WorldPoint>(true);
  if (baseWorldPoints.size() > MAX_MARKERS) {
    engine::Log::Warning("The figure \"" + Object().Name() + "\" has " +
                         std::to_string(baseWorldPoints.size()) + " markers; only the first " +
                         std::to_string(MAX_MARKERS) + " take cards");
    baseWorldPoints.resize(MAX_MARKERS);
  }
}

void FigureOfCardsAnimation::StartConstructionAnimation(const std::vector<Card*>& cards) {
  std::vector<Card*> sorted = cards;
  std::stable_sort(sorted.begin(), sorted.end(), [](const Card* a, const Card* b) {
    return static_cast<int>(a->Value) > static_cast<int>(b->Value);
  });
  // The shorter list decides: with 3 markers and 5 cards, 3 fly and the 2 lowest are left over.
  const std::size_t placed = std::min(baseWorldPoints.size(), sorted.size());
  const std::vector<Card*> cardsLeft(sorted.begin() + static_cast<std::ptrdiff_t>(placed), sorted.end());
  if (placed == 0) {
    // With no card to fly there is no tween to call back, so the hook runs at once.
    OnConstructionComplete(cardsLeft);
    return;
  }
  for (std::size_t i = 0; i < placed; ++i) {
    Card& card = *sorted[i];
    engine::Transform& marker = baseWorldPoints[i]->GetTransform();
    const float delay = static_cast<float>(i) * cardMovementDelay;
    engine::TweenHandle move = engine::Tweens()
                                   .Move(card.GetTransform(), marker.Position(), cardMovementDuration)
                                   .SetDelay(delay)
                                   .AssignId(tweenIds.Next());
    // The last card has the longest delay, so its move stands for the whole figure: by default 3
    // cards start at 0, 0.1 and 0.2 s and the last lands at 0.5 s.
    if (i + 1 == placed) {
      move.OnComplete([this, cardsLeft, life = Object().LifeToken()] {
        if (!life.expired()) OnConstructionComplete(cardsLeft);
      });
    }
    const int order = static_cast<int>(i);
    engine::Tweens()
        .Rotate(card.GetTransform(), marker.EulerAngles(), cardMovementDuration,
                engine::RotationMode::SHORTEST)
        .SetDelay(delay)
        .AssignId(tweenIds.Next())
        .OnStart([&card, order] { card.SetSortingOrder(order); })
        .OnComplete([&card, &marker, life = Object().LifeToken()] {
          // From here the card follows the figure; the life check keeps a late callback off
          // markers that went with it.
          if (!life.expired()) card.GetTransform().SetParent(&marker, true);
        });
  }
}

void FigureOfCardsAnimation::OnConstructionComplete(const std::vector<Card*>&) {}

}  // namespace game
