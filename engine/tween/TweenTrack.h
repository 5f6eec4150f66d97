#pragma once

#include <variant>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/tween/RotationTrack.h"
#include "engine/tween/ShakeTrack.h"
#include "engine/tween/ValueTrack.h"

namespace engine {

// Everything a tween can animate, held by value so that a pooled tween is set up again without allocating.
// A recycled tween holds an empty float track.
using TweenTrack = std::variant<ValueTrack<float>, ValueTrack<int>, ValueTrack<glm::vec2>,
                                ValueTrack<glm::vec3>, ValueTrack<glm::vec4>, RotationTrack, ShakeTrack>;

}  // namespace engine
