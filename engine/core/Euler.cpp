#include "engine/core/Euler.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {
constexpr double PI = 3.14159265358979323846;
double Radians(double degrees) { return degrees * PI / 180.0; }
double Degrees(double radians) { return radians * 180.0 / PI; }

glm::dquat AxisTurn(double degrees, const glm::dvec3& axis) { return glm::angleAxis(Radians(degrees), axis); }
}  // namespace

glm::quat QuatFromEuler(const glm::vec3& degrees) {
  const glm::dquat qx = AxisTurn(degrees.x, {1, 0, 0});
  const glm::dquat qy = AxisTurn(degrees.y, {0, 1, 0});
  const glm::dquat qz = AxisTurn(degrees.z, {0, 0, 1});
  return glm::quat(glm::normalize(qy * qx * qz));
}

glm::vec3 EulerFromQuat(const glm::quat& rotation) {
  // For R = Ry * Rx * Rz: R[1][2] = -sin x, R[0][2] = sin y cos x, R[2][2] = cos y cos x,
  // R[1][0] = cos x sin z, R[1][1] = cos x cos z (row, column).
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  auto at = [&m](int row, int column) { return m[column][row]; };
  const double sinX = std::clamp(-at(1, 2), -1.0, 1.0);
  double x = std::asin(sinX);
  double y = 0;
  double z = 0;
  if (std::abs(sinX) < 0.9999999) {
    y = std::atan2(at(0, 2), at(2, 2));
    z = std::atan2(at(1, 0), at(1, 1));
  } else {
    // Looking straight along y: only the sum of the y and z turns is known, so z takes none of it.
    y = std::atan2(-at(2, 0), at(0, 0));
  }
  return {NormalizeAngle(static_cast<float>(Degrees(x))), NormalizeAngle(static_cast<float>(Degrees(y))),
          NormalizeAngle(static_cast<float>(Degrees(z)))};
}

float NormalizeAngle(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0) wrapped += 360.0f;
  // Values a hair below 360 are a turn of 0 that lost its sign in the round trip.
  if (wrapped >= 360.0f - 1e-5f) wrapped = 0;
  return wrapped;
}

bool AnglesEqual(float a, float b, float tolerance) {
  float difference = std::abs(NormalizeAngle(a) - NormalizeAngle(b));
  difference = std::min(difference, 360.0f - difference);
  return difference <= tolerance;
}

}  // namespace engine
