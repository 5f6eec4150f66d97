#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

// Euler angles in degrees. A rotation (x, y, z) turns about z first, then x, then y: q = qy * qx * qz.
// Reading angles back gives each one in [0, 360), with x kept in the front half-turn so that a pure turn
// about y reads back as that turn.
glm::quat QuatFromEuler(const glm::vec3& degrees);
glm::vec3 EulerFromQuat(const glm::quat& rotation);

float NormalizeAngle(float degrees);

// Exactly-set angles survive float round trips only to about 1e-4 degrees; a card in mid-flip is far off.
constexpr float ANGLE_TOLERANCE_DEGREES = 1e-3f;
bool AnglesEqual(float a, float b, float tolerance = ANGLE_TOLERANCE_DEGREES);

}  // namespace engine
