#pragma once

#include <functional>

#include <SDL_events.h>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "tests/scenario/WinningLine.h"

class VelmoraApp;

namespace engine {
class SceneObject;
}

namespace game {
class Card;
class TableSpot;
}  // namespace game

namespace scenario {

// The player's mouse and keyboard on the app: every press, move, release and key goes through SDL's own
// event queue, at the window points of the cards and spots, as the real devices' events would, in a window
// and on the headless runtime alike. It steps the app's frames itself, each of exactly one 60th of a second
// of game time, through the given step (the runtime's own frame unless one is given, so that a caller can
// time each frame).
class ScenarioMouse {
 public:
  using FrameStep = std::function<void()>;

  explicit ScenarioMouse(VelmoraApp& app, FrameStep step = {});

  // A world point in SDL window coordinates: logical units from the window's top-left corner.
  glm::ivec2 WindowPoint(glm::vec3 world) const;

  // Where a player takes hold of a card: the strip of it that shows when other cards lie on it.
  static glm::vec3 GrabPoint(const game::Card& card);
  // Where a player lets a card go over a spot: where its next card would lie.
  static glm::vec3 DropPoint(const game::TableSpot& spot);

  // Press at `from`, hold past a tap's length, glide to `to` and release there.
  void Drag(glm::vec3 from, glm::vec3 to);
  // A drag that has not been let go yet, and its release.
  void Hold(glm::vec3 from, glm::vec3 to);
  void Release(glm::vec3 at);
  // Press, and release in the next frame.
  void Tap(glm::vec3 at);
  // A tap at the middle of an interface part (a button, a toggle), wherever its screen lays it out.
  void Click(engine::SceneObject& part);
  // With the modifier keys held that `modifiers` names (KMOD_LCTRL...).
  void PressKey(SDL_Keycode key, Uint16 modifiers = KMOD_NONE);

  // Plays one move of a line with the mouse (undo and auto-complete on the head-up display's buttons and
  // the offer's popup), then waits until the table is at rest; after the auto-complete, until the match is
  // closed. False when it does not come to rest. Throws std::out_of_range for a card or spot name
  // the table does not have.
  [[nodiscard]] bool Play(const Move& move);

  // One raw press, move or release of the left button at a window point, into SDL's queue; no frame runs.
  void PushMouse(Uint32 type, glm::ivec2 at);
  void StepFrame();
  // scenario::WaitUntilAtRest, with every frame through this mouse's step.
  [[nodiscard]] bool WaitUntilAtRest();
  // Until every card lies on a foundation, nothing moves, and the won match has had its time to close.
  [[nodiscard]] bool WaitUntilMatchClosed();
  // Until the end-of-match screen has come in over a won match and takes presses.
  [[nodiscard]] bool WaitForEndGameScreen();
  // Once the end-of-match screen has come in, one of its buttons pressed as a player presses it; then
  // until the screen is gone and the table lies at rest (a restart or a new deal is only dealt once the
  // screen has slid away, so the table may look at rest while it still closes).
  [[nodiscard]] bool LeaveEndGameScreenBy(engine::SceneObject& button);
  // The same with New game.
  [[nodiscard]] bool DealFromEndGameScreen();

 private:
  // Yes to the auto-complete offer, or, once declined, its button, or, when neither shows, the button's
  // key; false when the match offers no auto-complete.
  bool AcceptAutoComplete();
  void PushKey(Uint32 type, SDL_Keycode key, Uint16 modifiers);
  Uint32 WindowId();
  game::Card& CardNamed(const char* name) const;
  game::TableSpot& SpotNamed(const char* name) const;

  VelmoraApp& app_;
  FrameStep step_;
};

}  // namespace scenario
