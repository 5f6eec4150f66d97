/*
 * Checks the conversion between window points, which start at the top left, finger fractions and
 * drawable pixels, which start at the bottom left. The parameterised test sends a click through an
 * Input, others call ScreenMetrics directly, and the last one resizes a real SDL window.
 */
#include <cmath>
#include <limits>
#include <ostream>

#include <gtest/gtest.h>

#include "InputFixture.h"
#include "engine/input/ScreenMetrics.h"

namespace engine {
namespace {

struct ConversionCase {
  const char* name;
  glm::ivec2 window;
  glm::ivec2 drawable;
  glm::vec2 windowPoint;
  glm::vec2 screenPoint;
};

void PrintTo(const ConversionCase& c, std::ostream* out) { *out << c.name; }

// InputFixture is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ScreenConversionTest : public InputFixture, public ::testing::WithParamInterface<ConversionCase> {};

TEST_P(ScreenConversionTest, AClickLandsInDrawablePixelsFromTheBottomLeft) {
  const ConversionCase& c = GetParam();
  // Replaces the sizes set by the fixture, and must come before the click that is converted with
  // them.
  input.SetScreen(c.window, c.drawable, 0.0f);
  Frame({Press(c.windowPoint)});
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).position, c.screenPoint);
  EXPECT_EQ(input.ScreenSize(), c.drawable);
  EXPECT_EQ(input.Screen().ToWindow(c.screenPoint), c.windowPoint);
}

// A point is scaled per axis, then y is flipped against the drawable height. For the unequal
// ratios, x is 30 * 2 = 60 and y is 1500 - 60 * 2.5 = 1350.
INSTANTIATE_TEST_SUITE_P(
    Windows, ScreenConversionTest,
    ::testing::Values(ConversionCase{"same size, portrait", {400, 800}, {400, 800}, {100, 50}, {100, 750}},
                      ConversionCase{"twice the pixels", {360, 740}, {720, 1480}, {100, 50}, {200, 1380}},
                      ConversionCase{
                          "landscape at one and a half", {800, 600}, {1200, 900}, {0, 0}, {0, 900}},
                      // Unequal ratios catch an x scale applied to y and the other way round.
                      ConversionCase{"unequal ratios", {300, 600}, {600, 1500}, {30, 60}, {60, 1350}}));

TEST(ScreenMetricsTest, FingerFractionsRoundTrip) {
  ScreenMetrics screen;
  screen.SetSizes({360, 740}, {720, 1480});
  EXPECT_EQ(screen.FromNormalized({0, 0}), glm::vec2(0, 1480));
  EXPECT_EQ(screen.FromNormalized({1, 1}), glm::vec2(720, 0));
  // 180 / 720 is 0.25, and y counts from the top again: 1 - 370 / 1480 = 0.75.
  EXPECT_EQ(screen.ToNormalized({180, 370}), glm::vec2(0.25f, 0.75f));
}

TEST(ScreenMetricsTest, AMinimisedWindowsZeroSizeKeepsTheLastUsableOne) {
  ScreenMetrics screen;
  screen.SetSizes({360, 740}, {720, 1480});
  screen.SetSizes({0, 0}, {0, 0});
  // One zero among the four numbers is enough to discard the whole call.
  screen.SetSizes({360, 740}, {0, 1480});
  EXPECT_EQ(screen.WindowSize(), glm::ivec2(360, 740));
  EXPECT_EQ(screen.DrawableSize(), glm::ivec2(720, 1480));
  EXPECT_EQ(screen.FromWindow({10, 10}), glm::vec2(20, 1460));
}

TEST(ScreenMetricsTest, UnknownDensityFallsBackTo160) {
  ScreenMetrics screen;
  const float nonsense[] = {-1.0f, 0.0f, std::numeric_limits<float>::quiet_NaN(),
                            std::numeric_limits<float>::infinity()};
  for (float reported : nonsense) {
    // A valid density goes first, so the check proves that a bad report resets to the fallback
    // instead of keeping the last value, unlike the sizes.
    screen.SetDpi(400.0f);
    screen.SetDpi(reported);
    EXPECT_EQ(screen.Dpi(), 160.0f) << "reported " << reported;
  }
  screen.SetDpi(441.5f);
  EXPECT_EQ(screen.Dpi(), 441.5f);
}

TEST(RealWindowTest, AResizedWindowReachesTheScreenSizeByItself) {
  // The hint has to be set before SDL_Init, which picks the video driver.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("input", 0, 0, 300, 500, SDL_WINDOW_HIDDEN);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  Input input;
  input.ReadScreenFrom(window);
  EXPECT_EQ(input.ScreenSize(), glm::ivec2(300, 500));
  // This display reports no density.
  EXPECT_EQ(input.Dpi(), ScreenMetrics::FALLBACK_DPI);

  // Nothing calls ReadScreenFrom() again: the new size has to arrive through the events SDL queues
  // for the resize.
  SDL_SetWindowSize(window, 400, 640);
  input.BeginFrame();
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) input.HandleEvent(event);
  EXPECT_EQ(input.ScreenSize(), glm::ivec2(400, 640));
  SDL_DestroyWindow(window);
  SDL_Quit();
}

}  // namespace
}  // namespace engine
