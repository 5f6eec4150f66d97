#pragma once

#include <functional>

class VelmoraApp;

namespace engine {
class SceneObject;
}

namespace scenario {

// Frames until the settings screen has come all the way in (or gone), then until the interface's interval
// has passed, so that the next click counts. False when it does not, within a generous limit. Frames go
// through `stepFrame` when one is given.
[[nodiscard]] bool WaitForSettings(VelmoraApp& app, bool shown, const std::function<void()>& stepFrame = {});

// Scrolls the settings screen's list so that the part's top edge lies at the top of the list's view, as
// far as the list reaches.
void ScrollSettingsTo(VelmoraApp& app, engine::SceneObject& part);

}  // namespace scenario
