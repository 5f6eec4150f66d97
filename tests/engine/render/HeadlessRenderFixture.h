/*
 * Draws a scene without a window so that tests can ask what a frame held. The constructor makes
 * the headless device current and resets the layers, log and time; the Make helpers then fill the
 * scene, Frame steps and draws it, and DrawnNames reads the result back. A test that needs named
 * sorting layers sets them after this constructor has run.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/HeadlessRenderDevice.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/SteppedFrames.h"

namespace engine::testing {

// A headless scene with the game's default camera placement and the card art's proportions.
class HeadlessRenderFixture : public ::testing::Test {
 protected:
  // These four are reached through static calls and outlive a test, so what an earlier test left
  // there would otherwise show in the next one.
  HeadlessRenderFixture() {
    RenderDevice::SetCurrent(&device);
    SortingLayers::Set({});
    Log::ClearCaptured();
    Time::Reset();
  }
  ~HeadlessRenderFixture() override { RenderDevice::SetCurrent(nullptr); }

  Camera& MakeCamera(glm::vec3 position = {0, -2, -27}, glm::vec3 euler = {0, 0, 0}) {
    SceneObject& object = scene.CreateObject("Main Camera");
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetEulerAngles(euler);
    Camera& camera = object.AddComponent<Camera>();
    camera.SetMain(true);
    return camera;
  }

  // An opaque sprite. At the default scale of 280 texels to a world unit, 420 x 588 comes to 1.5 x
  // 2.1 units, which expected rectangles rely on.
  std::shared_ptr<Sprite> MakeSprite(const std::string& name, glm::ivec2 pixels = {420, 588}) {
    Image image{pixels.x, pixels.y,
                std::vector<std::uint8_t>(static_cast<std::size_t>(pixels.x) * pixels.y * 4, 255)};
    return std::make_shared<Sprite>(name, device.CreateTexture(name, image, true));
  }

  // The sprite may be null, for a renderer that has nothing to draw.
  SpriteRenderer& MakeRenderer(const std::string& name, const std::shared_ptr<Sprite>& sprite,
                               glm::vec3 position = {0, 0, 0},
                               const std::string& layer = SortingLayers::DEFAULT_LAYER, int order = 0,
                               Transform* parent = nullptr) {
    SceneObject& object = scene.CreateObject(name, parent);
    object.GetTransform().SetPosition(position);
    SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
    renderer.SetSprite(sprite);
    renderer.SetSortingLayerName(layer);
    renderer.SetSortingOrder(order);
    return renderer;
  }

  // One frame of the headless runtime: the components' frame calls, then the drawing.
  void Frame() {
    StepObjectFrame(scene);
    renderer.RenderFrame();
  }

  // In drawing order, back to front, so a comparison with a list also checks the sorting.
  std::vector<std::string> DrawnNames() const {
    std::vector<std::string> names;
    for (const DrawnSprite& drawn : renderer.LastFrameSprites()) names.push_back(drawn.objectName);
    return names;
  }

  // Declared before the renderer that is built from it; members are destroyed in reverse order, so
  // the device outlives the scene and the renderer.
  HeadlessRenderDevice device;
  Scene scene;
  SceneRenderer renderer{device};
};

}  // namespace engine::testing
