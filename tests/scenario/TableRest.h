#pragma once

#include <functional>

class VelmoraApp;

namespace scenario {

// The match is ready for the player and nothing moves: no card held or flying, no tween on a card, the stock
// and waste open, and every pile's top card (if any) face up.
bool TableAtRest(VelmoraApp& app);

// Steps frames until the table is at rest, with a generous limit, then until the input gates' least intervals
// have passed on the steady clock (the wall clock in a window), so that the next action is accepted. Frames
// are stepped at 1/60 s of game time whatever the wall clock says, by `stepFrame` when one is given (a
// caller that times or watches every frame). Returns whether the table came to rest.
[[nodiscard]] bool WaitUntilAtRest(VelmoraApp& app, const std::function<void()>& stepFrame = {});

}  // namespace scenario
