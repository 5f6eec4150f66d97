#pragma once

#include <limits>

#include "game/input/IInputGates.h"

namespace game {

class Deck;

// The gates every button, the back key and the table ask before acting: a master switch each for the
// user interface and the table, and a least time between two accepted inputs, so that a double press
// never starts the same action twice. There is one for the whole program (Shared); its times come from
// the steady clock, which the time scale does not slow down.
class InputChecker : public IInputGates {
 public:
  static constexpr double MINIMUM_UI_INPUT_INTERVAL = 0.5;
  static constexpr double MINIMUM_GAME_INPUT_INTERVAL = 0.3;
  // The clocks are sums of frame steps, so a span of exactly n frames may read a hair short or long of
  // its true length; the input timings give way by this much.
  static constexpr double TIME_TOLERANCE = 1e-9;

  static InputChecker& Shared();

  void EnableUIInput() override { uiInputEnable = true; }
  void DisableUIInput() override { uiInputEnable = false; }
  void EnableCardInput() override { cardInputEnable = true; }
  void DisableCardInput() override { cardInputEnable = false; }
  bool IsUIInputEnabled() const override { return uiInputEnable; }

  // A true answer starts the next interval: the caller is taken to act on it.
  bool IsUIInputAvailable();
  bool IsCardInputAvailable();
  // Whether any of the deck's cards is moving (or paused mid-move) under a tween.
  static bool IsThereCardAnimationPlaying(const Deck& deck);

  // Switches open and no input accepted yet, as at the start of the program.
  void Reset();

 private:
  static constexpr double EARLIEST_TIME = std::numeric_limits<double>::lowest();

  static bool PassGate(bool enabled, double& lastValidInput, double minimumInterval);

  bool uiInputEnable = true;
  bool cardInputEnable = true;
  double lastValidUIInput = EARLIEST_TIME;
  double lastValidCardInput = EARLIEST_TIME;
};

}  // namespace game
