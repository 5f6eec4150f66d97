#pragma once

#include <concepts>
#include <variant>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

// The kinds of value a getter and setter tween animates: numbers, points, sizes and colours.
template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, glm::vec2> ||
    std::same_as<T, glm::vec3> || std::same_as<T, glm::vec4>;

// A start value given in place of the one a tween would read when it starts. Rotations take Euler angles
// in degrees and shakes a position, both as a vec3.
using TweenStartValue = std::variant<float, int, glm::vec2, glm::vec3, glm::vec4>;

}  // namespace engine
