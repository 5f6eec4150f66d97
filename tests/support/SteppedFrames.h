#pragma once

#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine::testing {

// One frame of the object world on the deterministic clock, as the runtime runs it without its other
// services: frame calls, routines and delayed calls, then deferred destruction.
inline void StepObjectFrame(Scene& scene) {
  Time::BeginFrame(Time::FRAME_SECONDS);
  scene.RunFrameCalls();
  scene.RunScheduler();
  scene.EndOfFrame();
}

inline void StepObjectFrames(Scene& scene, int count) {
  for (int i = 0; i < count; ++i) StepObjectFrame(scene);
}

}  // namespace engine::testing
