#pragma once

#include "tests/killsoak/ChildOptions.h"

namespace killsoak {

// The soak's child: the whole app on the given store, in a real window when there is a display (unless told
// otherwise) and on the headless runtime when there is none, played by a seeded random session until the
// soak kills it. Returns only when the session cannot go on, with a non-zero status.
int RunChild(const ChildOptions& options);

}  // namespace killsoak
