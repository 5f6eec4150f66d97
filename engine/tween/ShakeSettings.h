#pragma once

namespace engine {

// A shake of a position: quick swings about the start that end back on it. The swings run in the x-y plane,
// the plane the table is seen in, so a shaken object never moves nearer to or away from the camera.
struct ShakeSettings {
  float duration = 0.5f;
  // The longest swing from the start position, in world units.
  float strength = 1.0f;
  // Swings per second.
  float vibrato = 10.0f;
  // How far, in degrees (0 to 180), each swing may turn away from heading straight back past the start.
  // 0 shakes along one line.
  float randomness = 90.0f;
  // Rounds every swing to whole units, for objects that must stay on a pixel grid.
  bool snapping = false;
  // Makes the swings shrink evenly to nothing by the end, so the shake settles instead of stopping dead.
  bool fadeOut = true;
};

}  // namespace engine
