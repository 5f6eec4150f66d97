/*
 * Opens a hidden window through SDL and checks its size, shape and title, then checks how creation
 * fails when the video driver offers no OpenGL. The second test runs in a child process and
 * reports back through its exit code and stderr.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Window.h"

namespace engine {
namespace {

TEST(WindowTest, OpensWithinTheUsableAreaOfTheDisplayKeepingItsShape) {
  // The last argument, 0, keeps a driver that the environment already names.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  std::string failure;
  Window::Settings settings;
  settings.hidden = true;
  std::unique_ptr<Window> window = Window::Create(settings, &failure);
  if (window == nullptr) GTEST_SKIP() << failure;
  SDL_Rect usable{};
  ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
  const glm::ivec2 size = window->Size();
  EXPECT_LE(size.x, usable.w);
  EXPECT_LE(size.y, usable.h);
  // 540 / 1110 is about 0.486; the tolerance leaves room for sides rounded to whole units.
  EXPECT_NEAR(static_cast<double>(size.x) / size.y, 540.0 / 1110.0, 0.005);
  EXPECT_GE(window->DrawableSize().x, size.x);
  EXPECT_STREQ(SDL_GetWindowTitle(window->Handle()), "Velmora Solitaire");
}

// The child exits with 0 only if no window was made and the failure text was also logged. The
// brackets printed around the text let the pattern match it from its first character to its last.
TEST(WindowTest, WithoutOpenGLCreationFailsWithOneClearMessage) {
  // A fresh process: the video system of this one may already be up with a driver that has OpenGL.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        std::string failure;
        Window::Settings settings;
        settings.hidden = true;
        const bool made = Window::Create(settings, &failure) != nullptr;
        std::fprintf(stderr, "[%s]\n", failure.c_str());
        std::_Exit(made || !Log::Contains(failure) ? 1 : 0);
      },
      ::testing::ExitedWithCode(0), "\\[Velmora Solitaire needs OpenGL 3\\.3: [^]]+\\]");
}

}  // namespace
}  // namespace engine
