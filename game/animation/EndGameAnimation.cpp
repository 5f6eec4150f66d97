/*
 * Starts a celebration for a won game and clears it away again. A draw number leads through
 * StartCelebration to one starter; the bounce begins at once, while the others wait in AfterFocus
 * until the camera has reached the foundations. Starters that use tweens store their ids in
 * currentAnimationsID, which tells Clear that there are tweens to kill. A figure may have the
 * cards as its children, so the deck is remembered and takes them back before a figure is
 * destroyed.
 */
#include "game/animation/EndGameAnimation.h"

#include <array>
#include <functional>

#include "engine/core/SceneObject.h"
#include "engine/tween/TweenEngine.h"
#include "game/animation/BurnCardAnimation.h"
#include "game/animation/CameraAnimation.h"
#include "game/animation/CardsExplosionAnimation.h"
#include "game/animation/ClassicWindowsAnimation.h"
#include "game/animation/FigureOfCardsAnimation.h"
#include "game/animation/MillOfCardsAnimation.h"
#include "game/resources/RandomUtils.h"
#include "game/settings/ConfigurationHandler.h"
#include "game/table/Card.h"
#include "game/table/Deck.h"

namespace game {

void EndGameAnimation::StartRandomEndGameAnimation(Deck& deck, TableSpots& tableSpots) {
  std::array<std::function<void()>, CELEBRATION_COUNT> actions;
  // Each action holds its own copy of the draw number, but refers to the deck and the table spots,
  // which have to outlive it.
  for (int draw = 0; draw < CELEBRATION_COUNT; ++draw)
    actions[static_cast<std::size_t>(draw)] = [this, draw, &deck, &tableSpots] {
      StartCelebration(draw, deck, tableSpots);
    };
  RandomUtils::RandomizeAction(0, CELEBRATION_COUNT, actions);
}

void EndGameAnimation::StartCelebration(int draw, Deck& deck, TableSpots& tableSpots) {
  // Kept for DestroyFigure, which has no deck passed to it.
  this->deck = &deck;
  // The bounce leaves the camera where it is, so it needs no centre to focus on.
  if (draw == CLASSIC_BOUNCE) {
    StartEndMatchClassicWindowsAnimation(tableSpots.foundations);
    return;
  }
  const glm::vec3 center = tableSpots.GetFoundationsCenter(ConfigurationHandler::RightHandedMode());
  switch (draw) {
    case BURN:
      StartEndMatchCardsBurnAnimation(center, tableSpots.foundations);
      break;
    case EXPLOSION:
      StartEndMatchCardsExplosionAnimation(center, deck);
      break;
    case MILL:
      StartEndMatchMillOfCardsAnimation(center, deck.GetAllCards());
      break;
    case ZEMBRA:
      StartEndZembraAnimation(center, deck.GetAllCards());
      break;
    default:
      break;
  }
}

void EndGameAnimation::StartEndMatchClassicWindowsAnimation(
    const std::array<Foundation*, TableSpots::TOTAL_FOUNDATIONS>& foundations) {
  // Made just once until Clear removes it, so a second bounce before then uses the same collider.
  if (tableBoxColliderTemplate && tableBoxCollider == nullptr)
    tableBoxCollider = &Object().GetScene().Instantiate(tableBoxColliderTemplate);
  classicWindowsAnimation = std::make_shared<ClassicWindowsAnimation>();
  classicWindowsAnimation->StartAnimation(foundations, bouncingCardPhysicMaterial);
  // Read after the start, since the ids are given out while the throws are scheduled.
  currentAnimationsID = classicWindowsAnimation->AnimationsID();
}

void EndGameAnimation::StartEndMatchCardsBurnAnimation(
    const glm::vec3& foundationsCenter,
    const std::array<Foundation*, TableSpots::TOTAL_FOUNDATIONS>& foundations) {
  // The array of foundations is captured by value, as the camera may call back after this method
  // has returned.
  AfterFocus(foundationsCenter, false, [this, foundations] {
    burnCardAnimation = std::make_shared<BurnCardAnimation>();
    burnCardAnimation->StartAnimation(foundations, burningMaterial);
    currentAnimationsID = burnCardAnimation->AnimationsID();
  });
}

void EndGameAnimation::StartEndMatchCardsExplosionAnimation(const glm::vec3& foundationsCenter,
                                                            const Deck& deck) {
  // The cards are read from the deck when the blast starts, not when the camera sets off. No ids
  // are stored, because the explosion runs on physics alone.
  AfterFocus(foundationsCenter, false,
             [&deck] { CardsExplosionAnimation().StartAnimation(deck.GetAllCards()); });
}

void EndGameAnimation::StartEndMatchMillOfCardsAnimation(const glm::vec3& foundationsCenter,
                                                         const std::vector<Card*>& cards) {
  AfterFocus(foundationsCenter, true, [this, cards] {
    millOfCardsAnimation = MakeFigure<MillOfCardsAnimation>(millOfCardsTemplate);
    // Without a template there is no figure, and the celebration ends here with the cards
    // untouched.
    if (millOfCardsAnimation == nullptr) return;
    millOfCardsAnimation->StartConstructionAnimation(cards);
    currentAnimationsID = millOfCardsAnimation->AnimationsID();
  });
}

void EndGameAnimation::StartEndZembraAnimation(const glm::vec3& foundationsCenter,
                                               const std::vector<Card*>& cards) {
  AfterFocus(foundationsCenter, true, [this, cards] {
    zembraAnimation = MakeFigure<FigureOfCardsAnimation>(zembraFigureTemplate);
    if (zembraAnimation == nullptr) return;
    zembraAnimation->StartConstructionAnimation(cards);
    currentAnimationsID = zembraAnimation->AnimationsID();
  });
}

// Runs start once the camera has focused on the foundations, or straight away when there is no
// camera animation. The background flag picks which of the two focus moves is used.
void EndGameAnimation::AfterFocus(const glm::vec3& foundationsCenter, bool background,
                                  std::function<void()> start) {
  if (cameraAnimation == nullptr) {
    start();
    return;
  }
  // The start functions may use this object through a plain pointer, and the camera may call back
  // after it is gone. OnDestroyed drops life, the weak pointer then expires and the callback does
  // nothing.
  auto guarded = [alive = std::weak_ptr<int>(life), start = std::move(start)] {
    if (!alive.expired()) start();
  };
  if (background) {
    cameraAnimation->FocusOnFoundationsBackground(foundationsCenter, guarded);
  } else {
    cameraAnimation->FocusOnFoundations(foundationsCenter, guarded);
  }
}

template <class Figure>
Figure* EndGameAnimation::MakeFigure(const engine::Template& figureTemplate) {
  if (!figureTemplate) return nullptr;
  // One figure at a time: a second win before a clear would otherwise leave the first one standing.
  DestroyFigure(millOfCardsAnimation != nullptr ? &millOfCardsAnimation->Object() : nullptr);
  DestroyFigure(zembraAnimation != nullptr ? &zembraAnimation->Object() : nullptr);
  // Both pointers are emptied before the new figure is made, as the objects they led to have just
  // been destroyed; the caller stores the new one.
  millOfCardsAnimation = nullptr;
  zembraAnimation = nullptr;
  return Object().GetScene().Instantiate(figureTemplate).Get<Figure>();
}

void EndGameAnimation::DestroyFigure(engine::SceneObject* figure) {
  // Null is accepted, so callers can pass on a figure that was never made. One already destroyed
  // is left alone.
  if (figure == nullptr || figure->IsDestroyed()) return;
  if (deck != nullptr) {
    // Destroying the figure would take its children with it, so the cards move under the deck
    // first.
    for (Card* card : figure->CollectInChildren<Card>(true))
      card->GetTransform().SetParent(&deck->GetTransform(), true);
  }
  figure->GetScene().Destroy(*figure);
}

// Takes down whatever a celebration has left. The tweens are killed first: a timer still running
// could otherwise throw another card and lay a new trail after the old ones were removed. Just the
// presence of stored ids is tested, not their values. With nothing to clear, each step is skipped.
void EndGameAnimation::Clear() {
  // Pending throws, dissolves and the propeller belong to no card: only killing everything stops them.
  if (currentAnimationsID.has_value()) engine::Tweens().KillAll(false);
  DestroyFigure(zembraAnimation != nullptr ? &zembraAnimation->Object() : nullptr);
  DestroyFigure(millOfCardsAnimation != nullptr ? &millOfCardsAnimation->Object() : nullptr);
  zembraAnimation = nullptr;
  millOfCardsAnimation = nullptr;
  if (tableBoxCollider != nullptr) Object().GetScene().Destroy(*tableBoxCollider);
  tableBoxCollider = nullptr;
  // The trails belong to the scene, so letting go of the animation would not remove them; they
  // have to be cleared before the pointer is reset.
  if (classicWindowsAnimation != nullptr) classicWindowsAnimation->Clear();
  classicWindowsAnimation.reset();
  burnCardAnimation.reset();
}

// Disarms callbacks the camera may still hold from AfterFocus.
void EndGameAnimation::OnDestroyed() { life.reset(); }

}  // namespace game
