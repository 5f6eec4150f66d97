#pragma once

#include <memory>

namespace engine {
class AnimatorGraph;
}

namespace scene {

// The screen animator's four layers, each with one state per screen name and "NONE", its idle default.
// Its clips address the screens by their object names under the animator's object:
//   show screen           fades the screen in and activates it
//   hide screen           fades it out and deactivates it at the end
//   show layered screen   activates it and slides it up from just below the bottom edge
//   hide layered screen   slides it back down and deactivates it at the end
// Every clip but those of the two plain hides carries the navigation start event at its first frame and
// the end event at its last, so that each transition the app makes reports one start and one end: a plain
// transition always shows a screen, and a layered one either shows or hides one.
std::shared_ptr<const engine::AnimatorGraph> MakeScreenAnimatorGraph();

}  // namespace scene
