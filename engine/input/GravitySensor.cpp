/*
 * Keeps a gravity vector current from the first accelerometer that opens. Open seeds it with a
 * direct read and HandleEvent feeds it afterwards; both pass through TakeReading, which drops
 * unusable data so that the last good value stays.
 */
#include "engine/input/GravitySensor.h"

#include <cmath>

#include <SDL_stdinc.h>

#include "engine/core/Log.h"

namespace engine {

// The negative divisor both scales and flips: a push of (0, 9.80665, 0) becomes (0, -1, 0).
glm::vec3 GravitySensor::FromAcceleration(const float metresPerSecondSquared[3]) {
  return glm::vec3(metresPerSecondSquared[0], metresPerSecondSquared[1], metresPerSecondSquared[2]) /
         -SDL_STANDARD_GRAVITY;
}

bool GravitySensor::Open() {
  if (sensor_ != nullptr) return true;
  for (int index = 0; index < SDL_NumSensors(); ++index) {
    if (SDL_SensorGetDeviceType(index) != SDL_SENSOR_ACCEL) continue;
    sensor_ = SDL_SensorOpen(index);
    // An accelerometer that fails to open is passed over, so a later one can still serve.
    if (sensor_ == nullptr) continue;
    instanceId_ = SDL_SensorGetInstanceID(sensor_);
    float data[3] = {0, 0, 0};
    if (SDL_SensorGetData(sensor_, data, 3) == 0) TakeReading(data);
    Log::Info("Gravity comes from the accelerometer");
    return true;
  }
  return false;
}

void GravitySensor::Close() {
  if (sensor_ != nullptr) SDL_SensorClose(sensor_);
  sensor_ = nullptr;
  instanceId_ = -1;
  gravity_ = Upright();
}

void GravitySensor::HandleEvent(const SDL_SensorEvent& event) {
  // Events name a sensor by instance id, not by the device index that Open loops over.
  if (sensor_ == nullptr || event.which != instanceId_) return;
  TakeReading(event.data);
}

void GravitySensor::TakeReading(const float data[3]) {
  // Some sensors report zeros until they have settled; a garbage reading must not turn gravity into NaN.
  for (int axis = 0; axis < 3; ++axis) {
    if (!std::isfinite(data[axis])) return;
  }
  if (data[0] == 0.0f && data[1] == 0.0f && data[2] == 0.0f) return;
  gravity_ = FromAcceleration(data);
}

}  // namespace engine
