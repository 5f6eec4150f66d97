#pragma once

#include <variant>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

// What a keyframe track can drive: an on/off flag (stepped), an alpha, a UI position or a transform vector.
using AnimatedValue = std::variant<bool, float, glm::vec2, glm::vec3>;

}  // namespace engine
