/*
 * Checks the scale that makes a sprite fill an orthographic camera's view, first as plain
 * arithmetic and then on scene objects after one frame. The view is twice the half height tall,
 * and its width follows from the screen's aspect ratio. Each axis is divided by the sprite's own
 * size, so the sprite may be stretched unevenly.
 */
#include <gtest/gtest.h>

#include <glm/vec3.hpp>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/screens/controls/SpriteResizer.h"

namespace game::testing {
namespace {

TEST(SpriteResizerTest, TheScaleCoversTheFlatCamerasViewAtEveryScreenShape) {
  // In the second case the view is 10 high and 10 * 1920 / 1080 = 17.78 wide. A 4 by 2 sprite then
  // needs 4.44 across and 5 up; z stays 1.
  const struct {
    float halfHeight;
    glm::vec2 screen;
    glm::vec2 sprite;
    glm::vec3 scale;
  } cases[] = {
      {5.0f, {1080.0f, 2220.0f}, {10.0f, 10.0f}, {10.0f * 1080.0f / 2220.0f / 10.0f, 1.0f, 1.0f}},
      {5.0f, {1920.0f, 1080.0f}, {4.0f, 2.0f}, {10.0f * 1920.0f / 1080.0f / 4.0f, 5.0f, 1.0f}},
      {2.5f, {1000.0f, 1000.0f}, {1.0f, 2.0f}, {5.0f, 2.5f, 1.0f}},
  };
  for (const auto& c : cases) {
    const glm::vec3 scale = SpriteResizer::FullscreenScale(c.halfHeight, c.screen, c.sprite);
    EXPECT_FLOAT_EQ(scale.x, c.scale.x);
    EXPECT_FLOAT_EQ(scale.y, c.scale.y);
    EXPECT_FLOAT_EQ(scale.z, c.scale.z);
  }
}

TEST(SpriteResizerTest, BeforeItsFirstFrameAFullscreenSpriteCoversTheViewAndAnotherIsLeftAlone) {
  engine::Runtime::Options options;
  options.headlessScreen = {1920, 1080};
  engine::Runtime runtime(options);
  engine::Scene& scene = runtime.GetScene();
  auto& camera = scene.CreateObject("Camera").AddComponent<engine::Camera>();
  camera.SetMain(true);
  // Half height 4 gives a view 8 high and about 14.22 wide on the 1920 by 1080 screen.
  camera.SetOrthographic(4.0f, 0.3f, 100.0f);
  const auto sprite = [&scene](const char* name, bool fullscreen) -> engine::SceneObject& {
    engine::SceneObject& object = scene.CreateObject(name);
    object.AddComponent<engine::SpriteRenderer>().SetSize({2.0f, 1.0f});
    object.AddComponent<SpriteResizer>().fullscreen = fullscreen;
    return object;
  };
  engine::SceneObject& backdrop = sprite("Backdrop", true);
  engine::SceneObject& other = sprite("Other", false);
  runtime.AdvanceFrames(1);
  // The sprite is 2 by 1, so the scale should be about 7.11 by 8. Multiplying by the size again
  // gives the covered area.
  const glm::vec3 covered = backdrop.GetTransform().LocalScale();
  EXPECT_FLOAT_EQ(covered.x * 2.0f, 8.0f * 1920.0f / 1080.0f) << "as wide as the view";
  EXPECT_FLOAT_EQ(covered.y * 1.0f, 8.0f) << "as tall as the view";
  EXPECT_EQ(other.GetTransform().LocalScale(), glm::vec3(1.0f));
}

}  // namespace
}  // namespace game::testing
