#pragma once

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenEngine.h"

namespace engine {

// An installed engine of the test's own and a scene for targets, stepped in frames of exactly 1/60 s.
class TweenFixture : public ::testing::Test {
 protected:
  static constexpr float FRAME = static_cast<float>(Time::FRAME_SECONDS);

  TweenFixture() {
    TweenEngine::SetCurrent(&engine);
    Log::ClearCaptured();
    Random::Reset();
  }
  ~TweenFixture() override { TweenEngine::SetCurrent(nullptr); }

  // Advances `count` frames; a callback sees the number of the frame it runs in (the first is 1).
  void Frames(int count, float timeScale = 1.0f) {
    for (int i = 0; i < count; ++i) {
      ++frame;
      engine.Advance(FRAME * timeScale, FRAME);
    }
  }
  void FramesUntil(int lastFrame) { Frames(lastFrame - frame); }

  Transform& MakeTransform(const std::string& name = "target") {
    return scene.CreateObject(name).GetTransform();
  }

  Scene scene;
  TweenEngine engine;
  int frame = 0;
};

}  // namespace engine
