#pragma once

#include <gtest/gtest.h>

#include "engine/anim/PropertyBinder.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine::testing {

// Stands in for the UI kit's rectangle and group: what the anchored position and alpha binders write.
struct FakeUiElement : Component {
  glm::vec2 anchoredPosition{0};
  float alpha = 1;
};

// A small popup: "Popup" with "Panel" below it and "Title" below that, on a clock stepped by whole frames.
class AnimTest : public ::testing::Test {
 protected:
  AnimTest() {
    Time::Reset();
    Log::ClearCaptured();
    PropertyBinder::ResetToBuiltIns();
    PropertyBinder::Register<glm::vec2>(
        PropertyBinder::ANCHORED_POSITION,
        [](SceneObject& target, glm::vec2 at) { target.Get<FakeUiElement>()->anchoredPosition = at; });
    PropertyBinder::Register<float>(PropertyBinder::ALPHA, [](SceneObject& target, float alpha) {
      target.Get<FakeUiElement>()->alpha = alpha;
    });
  }
  ~AnimTest() override { PropertyBinder::ResetToBuiltIns(); }

  void Frames(int count, double seconds = Time::FRAME_SECONDS) {
    for (int i = 0; i < count; ++i) {
      Time::BeginFrame(seconds);
      scene.RunFrameCalls();
      scene.RunScheduler();
      scene.EndOfFrame();
    }
  }

  Scene scene;
  SceneObject& popup = scene.CreateObject("Popup");
  SceneObject& panel = scene.CreateObject("Panel", &popup.GetTransform());
  SceneObject& title = scene.CreateObject("Title", &panel.GetTransform());
  FakeUiElement& panelUi = panel.AddComponent<FakeUiElement>();
};

}  // namespace engine::testing
