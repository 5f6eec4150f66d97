/*
 * Checks how a backdrop follows changes in gravity and how the sky's rotation follows the clock,
 * on a headless runtime that is advanced by hand. The backdrop tests lay out an object, run one
 * frame so that the gravity of that moment becomes the reference, then change the fixture's
 * gravity and look at the position. The sky tests build on the same fixture, add a main camera
 * with a sky material, and read the angle back from that material.
 */
#include <gtest/gtest.h>

#include <memory>

#include <glm/common.hpp>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderProperties.h"
#include "game/animation/Parallax.h"
#include "game/animation/SkyboxAnimation.h"

namespace game::testing {
namespace {

// Returns the finished options as one value, so that the fixture can hand them to the runtime in
// its initialiser list.
engine::Runtime::Options Headless() {
  engine::Runtime::Options options;
  options.mode = engine::Runtime::Mode::HEADLESS;
  return options;
}

class CameraBackdropTest : public ::testing::Test {
 protected:
  CameraBackdropTest() : runtime(Headless()) {}

  // A backdrop at `start` whose sensor reads `gravity`, with its first frame run.
  Parallax& BackdropAt(const glm::vec3& start, bool isUIElement = false) {
    engine::SceneObject& object = runtime.GetScene().CreateObject("Backdrop");
    object.GetTransform().SetLocalPosition(start);
    Parallax& parallax = object.AddComponent<Parallax>();
    parallax.isUIElement = isUIElement;
    // Reads the fixture's member at the time of the call, so a test tilts the device by assigning
    // gravity. It is set before the frame below, which takes the reference reading.
    parallax.readGravity = [this] { return gravity; };
    runtime.AdvanceFrames(1);
    return parallax;
  }

  static glm::vec3 PositionOf(const Parallax& parallax) { return parallax.GetTransform().LocalPosition(); }

  engine::Runtime runtime;
  // A phone held at a slant: what matters is the change from here.
  glm::vec3 gravity{0.2f, -0.8f, -0.55f};
};

TEST_F(CameraBackdropTest, ADeviceHeldStillLeavesTheBackdropWhereTheSceneLaidIt) {
  const glm::vec3 start{1.0f, -2.0f, 1.0f};
  Parallax& parallax = BackdropAt(start);
  runtime.AdvanceFrames(300);
  // Compared without tolerance, so even a rounding error building up over 300 frames would fail.
  EXPECT_EQ(PositionOf(parallax), start);
}

TEST_F(CameraBackdropTest, OnTheDesktopTheSensorsConstantGravityMovesNothing) {
  const glm::vec3 start{0.5f, 0.5f, 1.0f};
  engine::SceneObject& object = runtime.GetScene().CreateObject("Backdrop");
  object.GetTransform().SetLocalPosition(start);
  // readGravity is left at its default here, unlike in BackdropAt.
  object.AddComponent<Parallax>();
  runtime.AdvanceFrames(300);
  EXPECT_EQ(object.GetTransform().LocalPosition(), start);
}

TEST_F(CameraBackdropTest, ATiltMovesTheBackdropAFixedShareOfTheWayEachFrameAndHoldsAtTheLimit) {
  struct Case {
    const char* name;
    bool isUIElement;
    glm::vec2 tilt;
    glm::vec2 settled;
  } const cases[] = {
      {"a small tilt", false, {0.1f, -0.05f}, {0.1f, -0.05f}},
      {"past the limit on x", false, {0.6f, 0.1f}, {0.25f, 0.1f}},
      {"past the limit on both, the other way", false, {-0.4f, -0.3f}, {-0.25f, -0.25f}},
      // Interface elements live in pixels: a hundred of them to a unit of the settings.
      {"an interface element", true, {0.1f, -0.05f}, {10.0f, -5.0f}},
      {"an interface element past the limit", true, {0.5f, 0.0f}, {25.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case left its tilt in gravity; the new backdrop has to take its reference from
    // the untilted reading.
    gravity = {0.2f, -0.8f, -0.55f};
    const glm::vec3 start{3.0f, 4.0f, 1.0f};
    Parallax& parallax = BackdropAt(start, c.isUIElement);
    gravity += glm::vec3(c.tilt, 0.7f);
    runtime.AdvanceFrames(1);
    // The limit applies to the position, not to the target. A tilt of 0.6 first moves 0.6 * 0.3 =
    // 0.18, and only the next frame reaches 0.25; limiting the target first would give 0.25 * 0.3
    // = 0.075.
    const float scale = c.isUIElement ? 100.0f : 1.0f;
    // Three tenths of the way to the tilted target, within the limit.
    const glm::vec2 expectedFirst =
        glm::vec2(start) + glm::clamp(c.tilt * scale * 0.3f, -0.25f * scale, 0.25f * scale);
    EXPECT_NEAR(PositionOf(parallax).x, expectedFirst.x, 1e-4f * scale);
    EXPECT_NEAR(PositionOf(parallax).y, expectedFirst.y, 1e-4f * scale);
    // Each frame leaves 0.7 of the distance, so after sixty more practically nothing of it
    // remains.
    runtime.AdvanceFrames(60);
    EXPECT_NEAR(PositionOf(parallax).x, start.x + c.settled.x, 1e-4f * scale);
    EXPECT_NEAR(PositionOf(parallax).y, start.y + c.settled.y, 1e-4f * scale);
    // Depth never follows the tilt.
    EXPECT_FLOAT_EQ(PositionOf(parallax).z, start.z);
    runtime.GetScene().Destroy(parallax.Object());
    runtime.AdvanceFrames(1);
  }
}

TEST_F(CameraBackdropTest, LevellingTheDeviceAgainBringsTheBackdropHome) {
  const glm::vec3 start{0.0f, -2.0f, 1.0f};
  Parallax& parallax = BackdropAt(start);
  const glm::vec3 held = gravity;
  // Both axes go past the limit, so the way home starts from 0.25 off on each.
  gravity += glm::vec3(0.5f, 0.5f, 0.0f);
  runtime.AdvanceFrames(60);
  gravity = held;
  runtime.AdvanceFrames(60);
  EXPECT_NEAR(PositionOf(parallax).x, start.x, 1e-5f);
  EXPECT_NEAR(PositionOf(parallax).y, start.y, 1e-5f);
}

TEST_F(CameraBackdropTest, AnUnsettledDepthDriftsBackAFixedShareOfTheWayEachFrame) {
  const glm::vec3 start{0.0f, 0.0f, 1.0f};
  Parallax& parallax = BackdropAt(start);
  parallax.GetTransform().SetLocalPosition({0.0f, 0.0f, 2.0f});
  runtime.AdvanceFrames(1);
  // 2.0 + 0.3 * (1.0 - 2.0) = 1.7, and the next frame gives 1.7 - 0.3 * 0.7 = 1.49.
  EXPECT_NEAR(PositionOf(parallax).z, 1.7f, 1e-5f);
  runtime.AdvanceFrames(1);
  EXPECT_NEAR(PositionOf(parallax).z, 1.49f, 1e-5f);
  runtime.AdvanceFrames(60);
  EXPECT_NEAR(PositionOf(parallax).z, 1.0f, 1e-5f);
}

class SkyboxAnimationTest : public CameraBackdropTest {
 protected:
  SkyboxAnimationTest() {
    engine::SceneObject& object = runtime.GetScene().CreateObject("Main Camera");
    camera = &object.AddComponent<engine::Camera>();
    camera->SetMain(true);
    camera->SetSkyMaterial(NewSky());
    sky = &object.AddComponent<SkyboxAnimation>();
  }

  static std::shared_ptr<engine::Material> NewSky() {
    return std::make_shared<engine::Material>(engine::ShaderKind::SKY);
  }
  // Reads whichever material the camera holds now, so it follows a replaced sky. The camera must
  // have one: the pointer is dereferenced unchecked.
  float SkyRotation() const { return camera->SkyMaterial()->GetFloat(engine::shader_property::ROTATION); }

  // Both components belong to the scene's object; these pointers own nothing.
  engine::Camera* camera = nullptr;
  SkyboxAnimation* sky = nullptr;
};

TEST_F(SkyboxAnimationTest, TheSkyTurnsHalfADegreeASecondWithTheClock) {
  runtime.Advance(4.0);
  EXPECT_NEAR(SkyRotation(), 0.5f * static_cast<float>(engine::Time::SinceStart()), 1e-4f);
  EXPECT_NEAR(SkyRotation(), 2.0f, 0.01f);
  // With the clock stopped the angle has to stay near 2 degrees through two more seconds of
  // frames.
  engine::Time::SetTimeScale(0.0f);
  runtime.Advance(2.0);
  EXPECT_NEAR(SkyRotation(), 0.5f * static_cast<float>(engine::Time::SinceStart()), 1e-4f);
  // The time scale is set through a static call rather than on this runtime, so the test puts it
  // back.
  engine::Time::SetTimeScale(1.0f);
  EXPECT_NEAR(SkyRotation(), 2.0f, 0.01f);
}

TEST_F(SkyboxAnimationTest, ANewSkyPicksUpTheTurnAndASpeedChangeTakesEffect) {
  runtime.Advance(2.0);
  camera->SetSkyMaterial(NewSky());
  // The new speed applies to the whole time since the start: about 2 seconds at 3 degrees give 6.
  // Adding up the angle frame by frame would keep the first two seconds at half a degree each.
  sky->rotationSpeed = 3.0f;
  runtime.AdvanceFrames(1);
  EXPECT_NEAR(SkyRotation(), 3.0f * static_cast<float>(engine::Time::SinceStart()), 1e-4f);
}

TEST_F(SkyboxAnimationTest, WholeTurnsAreDropped) {
  sky->rotationSpeed = 200.0f;
  runtime.Advance(2.0);
  // About 400 degrees, of which one whole turn is dropped, leaving about 40.
  const double turned = 200.0 * engine::Time::SinceStart();
  EXPECT_NEAR(SkyRotation(), static_cast<float>(turned - 360.0), 1e-3f);
}

TEST_F(SkyboxAnimationTest, ABackgroundWithoutASkyIsLeftAlone) {
  camera->SetSkyMaterial(nullptr);
  runtime.Advance(1.0);
  EXPECT_EQ(camera->SkyMaterial(), nullptr);
}

}  // namespace
}  // namespace game::testing
