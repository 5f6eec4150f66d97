#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/platform/Window.h"
#include "engine/render/GlRenderDevice.h"

namespace engine {
namespace {

constexpr int SIZE = 32;

// The frame has a depth buffer only once a command tests depth; from then on depth works as it always did.
TEST(GlFrameDepthTest, TheFirstCommandThatTestsDepthGetsADepthBuffer) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  std::string failure;
  std::unique_ptr<Window> window = Window::Create({"Velmora depth test", SIZE, SIZE, true}, &failure);
  if (window == nullptr) GTEST_SKIP() << failure;
  GlRenderDevice device(window->Handle());
  const auto quad = [](float z, glm::vec4 color) {
    DrawCommand command;
    command.depthTest = true;
    command.vertices = {{{-1, -1, z}, {0, 1}, color},
                        {{1, -1, z}, {1, 1}, color},
                        {{1, 1, z}, {1, 0}, color},
                        {{-1, 1, z}, {0, 0}, color}};
    command.indices = {0, 1, 2, 0, 2, 3};
    return command;
  };
  for (int frame = 0; frame < 2; ++frame) {
    device.BeginFrame({0, 0, 0, 1});
    // The near red first: the far blue after it is hidden, in the frame that made the buffer and the next.
    device.Draw(quad(-0.5f, {1, 0, 0, 1}));
    device.Draw(quad(0.5f, {0, 0, 1, 1}));
    device.EndFrame();
    const Image image = device.ReadPixels();
    ASSERT_TRUE(image.IsWellFormed());
    const std::size_t middle = (static_cast<std::size_t>(SIZE / 2) * SIZE + SIZE / 2) * 4;
    EXPECT_EQ(image.rgba[middle], 255) << "frame " << frame;
    EXPECT_EQ(image.rgba[middle + 2], 0) << "frame " << frame;
  }
}

}  // namespace
}  // namespace engine
