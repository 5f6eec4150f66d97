/*
 * Checks what the render device is asked to draw for the deep-space sky. The fixture starts a
 * headless runtime, builds the camera rig in its scene and gives the rig's camera the sky
 * material. The tests advance time and then inspect the first draw command of the last frame,
 * comparing its colours with the material and its rotation with the clock.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/HeadlessRenderDevice.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderProperties.h"
#include "game/animation/SkyboxAnimation.h"
#include "scene/CameraRig.h"
#include "scene/DeepSpaceSky.h"

namespace game::testing {
namespace {

namespace property = engine::shader_property;

// The deep-space sky on the table's own camera rig, headless: what the device is asked to draw each frame.
class DeepSpaceSkyTest : public ::testing::Test {
 protected:
  DeepSpaceSkyTest() : runtime(Headless()), rig(scene::BuildCameraRig(runtime.GetScene())) {
    rig.camera->SetSkyMaterial(scene::MakeDeepSpaceSky());
  }

  static engine::Runtime::Options Headless() {
    engine::Runtime::Options options;
    options.mode = engine::Runtime::Mode::HEADLESS;
    return options;
  }

  const engine::DrawCommand& FirstCommand() {
    // The cast to a reference throws if the runtime was not created headless, which is why the
    // options set that mode.
    const auto& commands = dynamic_cast<engine::HeadlessRenderDevice&>(runtime.Device()).LastFrameCommands();
    EXPECT_FALSE(commands.empty());
    // The reference points into the commands of the last frame, so advance the runtime first and
    // read the command before advancing again.
    return commands.front();
  }

  // Must be declared before rig, which is built in this runtime's scene and is destroyed before
  // it.
  engine::Runtime runtime;
  scene::CameraRig rig;
};

TEST_F(DeepSpaceSkyTest, IsDrawnFirstWithTheSkyShaderAndEveryColourOfItsPalette) {
  runtime.AdvanceFrames(2);
  const engine::DrawCommand& sky = FirstCommand();
  EXPECT_EQ(sky.label, "sky");
  EXPECT_EQ(sky.shader, engine::ShaderKind::SKY);
  std::vector<std::string> colours;
  for (const auto& [name, colour] : sky.colorProperties) {
    colours.push_back(name);
    EXPECT_EQ(colour, rig.camera->SkyMaterial()->GetColor(name)) << name;
  }
  // The match is exact apart from order: a colour missing from the command fails, and so does an
  // extra one.
  EXPECT_THAT(colours, ::testing::UnorderedElementsAre(property::COLOR_TOP, property::COLOR_BOTTOM,
                                                       property::NEBULA_HAZE, property::NEBULA_CLOUD,
                                                       property::NEBULA_CORE));
}

TEST_F(DeepSpaceSkyTest, TheDrawnRotationFollowsTheClockThroughTheSkyboxAnimation) {
  runtime.Advance(4.0);
  const engine::DrawCommand& sky = FirstCommand();
  const auto rotation = std::find_if(sky.properties.begin(), sky.properties.end(),
                                     [](const auto& entry) { return entry.first == property::ROTATION; });
  ASSERT_NE(rotation, sky.properties.end());
  // The expected angle is worked out from the engine's clock instead of the 4 seconds asked for,
  // so it fits the time that has really been counted.
  EXPECT_NEAR(rotation->second, rig.skyboxAnimation->rotationSpeed * engine::Time::SinceStart(), 1e-3);
  // Guards against a sky that stands still: with a speed of zero the comparison above would pass
  // with 0 on both sides.
  EXPECT_GT(rotation->second, 1.5f);
}

}  // namespace
}  // namespace game::testing
