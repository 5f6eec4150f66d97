#pragma once

#include "engine/core/Component.h"

namespace engine::ui {

// Cuts everything below its object to the object's rectangle, both in what is drawn and in what can be
// touched: a control scrolled out of a list's view can be neither seen nor pressed. Masks nest by
// intersection. The cut follows the rectangle's screen-aligned bounds.
class RectClip : public Component {};

}  // namespace engine::ui
