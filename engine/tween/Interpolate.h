#pragma once

#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

// The value a fraction e of the way from `from` to `to`. Written as a weighted sum rather than
// from + (to - from) * e so that e = 0 and e = 1 give the ends to the bit; e outside [0, 1] carries on past
// them, as the back and elastic eases want.
inline float Interpolate(float from, float to, float e) { return from * (1.0f - e) + to * e; }

template <int L>
glm::vec<L, float> Interpolate(const glm::vec<L, float>& from, const glm::vec<L, float>& to, float e) {
  return from * (1.0f - e) + to * e;
}

// Whole numbers round half away from zero (2.5 reads 3, -2.5 reads -3), the same way on both sides of 0,
// so a count up and a count down show each number for the same stretch.
inline int Interpolate(int from, int to, float e) {
  const double exact = static_cast<double>(from) + (static_cast<double>(to) - from) * static_cast<double>(e);
  return static_cast<int>(std::lround(exact));
}

// The shortest turn from one rotation to the other.
inline glm::quat Interpolate(const glm::quat& from, const glm::quat& to, float e) {
  if (e == 0.0f) return from;
  if (e == 1.0f) return to;
  return glm::slerp(from, to, e);
}

}  // namespace engine
