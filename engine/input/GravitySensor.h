#pragma once

#include <SDL_events.h>
#include <SDL_sensor.h>
#include <glm/vec3.hpp>

namespace engine {

// The direction of gravity in the device's axes (x right, y up, z towards the viewer when held upright in
// portrait), in units of standard gravity. Without an accelerometer, or before its first reading, the device
// is taken to be held upright: straight down.
class GravitySensor {
 public:
  GravitySensor() = default;
  GravitySensor(const GravitySensor&) = delete;
  GravitySensor& operator=(const GravitySensor&) = delete;
  ~GravitySensor() { Close(); }

  static glm::vec3 Upright() { return {0.0f, -1.0f, 0.0f}; }
  // The accelerometer reports the push that holds the device up, which points away from the ground.
  static glm::vec3 FromAcceleration(const float metresPerSecondSquared[3]);

  // Opens the first accelerometer; needs SDL's sensor subsystem. False when there is none.
  bool Open();
  void Close();

  void HandleEvent(const SDL_SensorEvent& event);
  glm::vec3 Gravity() const { return gravity_; }

 private:
  void TakeReading(const float data[3]);

  SDL_Sensor* sensor_ = nullptr;
  SDL_SensorID instanceId_ = -1;
  glm::vec3 gravity_ = Upright();
};

}  // namespace engine
