#pragma once

namespace engine {

// Lets animator clips drive the user interface: anchored positions of rectangles, and the alpha of a
// canvas group (or, without one, of the object's visual). The animator cannot know the UI kit itself,
// since the UI sits beside it, so the runtime, which knows both, joins them.
void RegisterUiAnimationBindings();

}  // namespace engine
