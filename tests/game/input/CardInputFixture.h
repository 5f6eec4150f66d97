#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/input/Touch.h"
#include "tests/game/support/TableFixture.h"

namespace game::testing {

// The real table with its touch handling, laid out so that every kind of touch has a card to act on:
//   Pile1: TWO CLUBS face down, SEVEN HEARTS, SIX SPADES   (a run of two)
//   Pile2: EIGHT SPADES                                    (takes the run)
//   Pile3: NINE DIAMONDS                                   (nothing of the table goes on it or takes it)
//   Waste: THREE CLUBS                                     (goes nowhere)
//   Stock: every other card, face down
// The finger is finger 0; each touch helper runs the frame in which the handler sees it.
class CardInputFixture : public TableFixture {
 protected:
  // Right of the last column, where no spot reaches.
  static constexpr glm::vec3 BARE_TABLE{5.9f, 0.0f, 0.0f};

  CardInputFixture();
  ~CardInputFixture() override;

  glm::vec2 ScreenPointOf(const glm::vec3& world) const;
  glm::vec2 ScreenPointOf(const Card& card) const;
  // Where the finger must be for the held card, which rides above it, to lie over the world point.
  glm::vec2 FingerToCarryTo(const glm::vec3& world) const;

  void Touch(glm::vec2 screenPoint, engine::TouchPhase phase, int fingerId = 0);
  void Press(glm::vec2 screenPoint) { Touch(screenPoint, engine::TouchPhase::BEGAN); }
  void MoveTo(glm::vec2 screenPoint) { Touch(screenPoint, engine::TouchPhase::MOVED); }
  void Lift(glm::vec2 screenPoint) { Touch(screenPoint, engine::TouchPhase::ENDED); }
  // The finger moves and lifts within one frame, as a quick flick is reported: the handler sees the lift
  // only.
  void Flick(glm::vec2 screenPoint);
  // Two moves, so that the highlight, which is judged where the card was before a move, catches up.
  void DragCardOver(const glm::vec3& world);
  // As the phone reports it: the touch is cancelled and the app paused at once.
  void SendAppToBackground();
  // Longer than the table's least time between two touches.
  void WaitForNextTouch() { Seconds(0.4); }
  // Long enough for any card sent somewhere to land.
  void WaitForLanding() { Seconds(0.5); }

  bool IsHighlighted(const TableSpot& spot) const;
  bool IsAnyHighlight() const;

  Card& sevenHearts;
  Card& sixSpades;
  Card& eightSpades;
  Card& nineDiamonds;
  Card& threeClubs;
};

}  // namespace game::testing
