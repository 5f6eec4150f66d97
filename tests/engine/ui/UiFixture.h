/*
 * Builds the small scene that the user interface tests run in, without a window. Rectangles are
 * placed under the canvas or another object, touches are handed straight to the event system, and
 * drawing goes to a device that records its commands. Looking up a command reads the last recorded
 * frame, so a test has to draw first and draw again after each change.
 */
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Touch.h"
#include "engine/render/HeadlessRenderDevice.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderer.h"

namespace engine::ui {

// A portrait screen with one canvas, a headless device and an event system, and short ways to place
// rectangles on it and to touch it.
class UiFixture : public ::testing::Test {
 protected:
  UiFixture() {
    // The clock, the captured log and the current device are static state shared by all tests in
    // the process, so each fixture sets them afresh.
    Time::Reset();
    Log::ClearCaptured();
    RenderDevice::SetCurrent(&device);
    canvasObject = &scene.CreateObject("Canvas");
    canvas = &canvasObject->AddComponent<Canvas>();
    events = &scene.CreateObject("EventSystem").AddComponent<EventSystem>();
    events->SetDragThreshold(10.0f);
  }
  // Runs before the members are destroyed, so the static pointer does not outlive the device.
  ~UiFixture() override { RenderDevice::SetCurrent(nullptr); }

  // A rectangle by its bottom-left corner and size in reference pixels, anchored to the parent's
  // bottom-left corner.
  SceneObject& Place(const std::string& name, glm::vec2 corner, glm::vec2 size,
                     SceneObject* parent = nullptr) {
    SceneObject& object =
        scene.CreateObject(name, &(parent != nullptr ? *parent : *canvasObject).GetTransform());
    RectTransform& rect = RectTransform::Of(object);
    // With both anchors and the pivot at the bottom-left, the size delta is the size itself and
    // the anchored position is the corner.
    rect.SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
    rect.SetPivot(glm::vec2(0.0f));
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(corner);
    return object;
  }

  Image& PlaceImage(const std::string& name, glm::vec2 corner, glm::vec2 size,
                    SceneObject* parent = nullptr) {
    return Place(name, corner, size, parent).AddComponent<Image>();
  }

  void Touch(TouchPhase phase, glm::vec2 point, int fingerId = 0) {
    events->ProcessTouches({engine::Touch{fingerId, point, glm::vec2(0.0f), phase}});
  }
  void Tap(glm::vec2 point) {
    // Both phases use the same point, so the finger never travels the 10 pixels of the drag
    // threshold.
    Touch(TouchPhase::BEGAN, point);
    Touch(TouchPhase::ENDED, point);
  }

  std::vector<std::string> DrawnLabels() {
    device.BeginFrame({});
    renderer.Draw(scene, device);
    device.EndFrame();
    return device.LastFrameLabels();
  }
  // Returns the first command with this label, or null if the last frame has none.
  const DrawCommand* DrawnCommand(const std::string& label) {
    for (const DrawCommand& command : device.LastFrameCommands()) {
      if (command.label == label) return &command;
    }
    return nullptr;
  }

  // Declared before the scene and so destroyed after it.
  HeadlessRenderDevice device;
  Scene scene;
  UiRenderer renderer;
  SceneObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;
  EventSystem* events = nullptr;
};

}  // namespace engine::ui
