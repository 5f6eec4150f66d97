/*
 * Builds the table that the touch tests share and turns world positions into touches on it. The
 * constructor lays the named cards, gives the rest to the stock and then starts recording. The
 * touch helpers inject a touch at a screen point and run one frame, while the highlight checks
 * read the game animation's selector sprite.
 */
#include "tests/game/input/CardInputFixture.h"

#include "game/settings/SharedState.h"

#include <SDL_events.h>
#include <glm/geometric.hpp>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/animation/GameAnimation.h"
#include "game/input/CardInputHandler.h"
#include "game/input/InputChecker.h"

namespace game::testing {

CardInputFixture::CardInputFixture()
    : sevenHearts(CardNamed("SEVEN HEARTS")),
      sixSpades(CardNamed("SIX SPADES")),
      eightSpades(CardNamed("EIGHT SPADES")),
      nineDiamonds(CardNamed("NINE DIAMONDS")),
      threeClubs(CardNamed("THREE CLUBS")) {
  // This setting is shared state, so it is set afresh for each test. A derived fixture that wants
  // taps turns it on in its own constructor, which runs after this one.
  SharedState::Current().moveByTouching = false;
  Lay(PileAt(0), {"TWO CLUBS", "SEVEN HEARTS", "SIX SPADES"}, 1);
  Lay(PileAt(1), {"EIGHT SPADES"}, 0);
  Lay(PileAt(2), {"NINE DIAMONDS"}, 0);
  Lay(GetWaste(), {"THREE CLUBS"}, 0);
  // Must follow the layouts above, since a card without a spot is taken to belong to the stock.
  for (Card* card : table.deck->GetAllCards()) {
    if (card->GetTableSpot() != nullptr) continue;
    card->FlipDown();
    card->GetTransform().SetPosition(GetStock().GetAttachingCardPosition());
    GetStock().AttachCard(*card, true);
  }
  RecordEverything();
  Frames(1);
}

CardInputFixture::~CardInputFixture() = default;

glm::vec2 CardInputFixture::ScreenPointOf(const glm::vec3& world) const {
  return glm::vec2(camera->WorldToScreenPoint(world));
}

glm::vec2 CardInputFixture::ScreenPointOf(const Card& card) const {
  return ScreenPointOf(card.GetTransform().Position());
}

glm::vec2 CardInputFixture::FingerToCarryTo(const glm::vec3& world) const {
  // Undoes the held card's lead over the finger: at 160 dpi the finger goes 32 pixels below the
  // point.
  return ScreenPointOf(world) - glm::vec2(0.0f, engine::Input::Current().Dpi() * 0.2f);
}

void CardInputFixture::Touch(glm::vec2 screenPoint, engine::TouchPhase phase, int fingerId) {
  runtime.GetInput().InjectTouch(fingerId, screenPoint, phase);
  Frames(1);
}

void CardInputFixture::Flick(glm::vec2 screenPoint) {
  // Injected without running a frame, so it is still waiting when the lift joins it.
  runtime.GetInput().InjectTouch(0, screenPoint, engine::TouchPhase::MOVED);
  Touch(screenPoint, engine::TouchPhase::ENDED);
}

void CardInputFixture::DragCardOver(const glm::vec3& world) {
  const glm::vec2 finger = FingerToCarryTo(world);
  MoveTo(finger);
  // The one pixel sideways makes the second move a real motion while the card stays practically in
  // place.
  MoveTo(finger + glm::vec2(1.0f, 0.0f));
}

void CardInputFixture::SendAppToBackground() {
  SDL_Event background{};
  background.type = SDL_APP_WILLENTERBACKGROUND;
  runtime.GetInput().HandleEvent(background);
}

bool CardInputFixture::IsHighlighted(const TableSpot& spot) const {
  const engine::SpriteRenderer& selector = *table.gameAnimation->tableSpotSelector;
  // One selector serves all the spots, so being active doesn't say which of them is lit; its
  // position has to match as well.
  return selector.Object().ActiveSelf() &&
         glm::distance(selector.GetTransform().Position(), spot.GetAttachingCardPosition()) < 1e-3f;
}

bool CardInputFixture::IsAnyHighlight() const {
  return table.gameAnimation->tableSpotSelector->Object().ActiveSelf();
}

}  // namespace game::testing
