#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/platform/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Screenshot.h"
#include "engine/render/ShaderProperties.h"
#include "scene/DeepSpaceSky.h"
#include "scene/TableLayout.h"
#include "tests/support/TemporaryFolder.h"

namespace {

struct WindowShape {
  const char* name;
  int width;
  int height;
};

// Test lists name the shape, not its bytes.
void PrintTo(const WindowShape& shape, std::ostream* out) { *out << shape.name; }

// Relative luminance in [0, 1] of each pixel.
std::vector<float> Luminance(const engine::Image& image) {
  std::vector<float> luminance(static_cast<std::size_t>(image.width) * image.height);
  for (std::size_t i = 0; i < luminance.size(); ++i) {
    const std::uint8_t* pixel = &image.rgba[i * 4];
    luminance[i] = (0.2126f * pixel[0] + 0.7152f * pixel[1] + 0.0722f * pixel[2]) / 255.0f;
  }
  return luminance;
}

// Only the sky, in a real window, seen as the table's camera sees it.
class DeepSpaceSkyWindowTest : public ::testing::TestWithParam<WindowShape> {
 protected:
  DeepSpaceSkyWindowTest() : runtime_(WindowOptions(folder_, GetParam())) {
    engine::SceneObject& object = runtime_.GetScene().CreateObject("camera");
    object.GetTransform().SetPosition(scene::TableLayout::CAMERA_POSITION);
    auto& camera = object.AddComponent<engine::Camera>();
    camera.SetMain(true);
    camera.SetPerspective(scene::TableLayout::CAMERA_FIELD_OF_VIEW, 0.3f, 100);
    camera.SetSkyMaterial(sky_);
  }

  static engine::Runtime::Options WindowOptions(const engine::TemporaryFolder& folder,
                                                const WindowShape& shape) {
    engine::Runtime::Options options;
    options.mode = engine::Runtime::Mode::WINDOW;
    options.preferencesFile = folder.Path() / "preferences.db";
    options.window.width = shape.width;
    options.window.height = shape.height;
    return options;
  }

  // Waits, with a generous limit, for a frame that has really been drawn and read back.
  engine::Image FrameAt(float degrees) {
    sky_->SetFloat(engine::shader_property::ROTATION, degrees);
    engine::Image frame;
    for (int i = 0; i < 600 && frame.rgba.empty(); ++i) {
      runtime_.Frame(1.0 / 60.0);
      frame = runtime_.Device().ReadPixels();
    }
    return frame;
  }

  engine::TemporaryFolder folder_;
  engine::Runtime runtime_;
  std::shared_ptr<engine::Material> sky_ = scene::MakeDeepSpaceSky();
};

TEST_P(DeepSpaceSkyWindowTest, ShowsStarsOverADarkBaseAndAFaintNebula) {
  const engine::Image frame = FrameAt(0.0f);
  ASSERT_FALSE(frame.rgba.empty()) << "no frame was drawn";
  ASSERT_TRUE(engine::Screenshot::Capture(runtime_.Device(),
                                          std::filesystem::path(VELMORA_SCREENSHOT_DIR) /
                                              ("deep_space_sky_" + std::string(GetParam().name) + ".png")));
  const std::vector<float> luminance = Luminance(frame);
  const int width = frame.width;
  const int height = frame.height;

  std::vector<float> sorted = luminance;
  std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
  EXPECT_LT(sorted[sorted.size() / 2], 0.12f) << "the base is dark";

  // A star is a bright pixel that is the brightest of its neighbours; stars are points, not a wash.
  int stars = 0;
  int bright = 0;
  for (int y = 1; y + 1 < height; ++y) {
    for (int x = 1; x + 1 < width; ++x) {
      const float value = luminance[static_cast<std::size_t>(y) * width + x];
      if (value < 0.5f) continue;
      ++bright;
      bool peak = true;
      for (int dy = -1; dy <= 1 && peak; ++dy) {
        for (int dx = -1; dx <= 1 && peak; ++dx) {
          if ((dx != 0 || dy != 0) && luminance[static_cast<std::size_t>(y + dy) * width + x + dx] > value)
            peak = false;
        }
      }
      if (peak) ++stars;
    }
  }
  const double megapixels = width * static_cast<double>(height) / 1e6;
  EXPECT_GT(stars, 20 * megapixels) << "bright stars";
  EXPECT_LT(bright, 0.01 * width * height) << "stars are points";

  // The nebula: blocks of the sky, stars left out, differ in tone from one another, and it is cool.
  constexpr int BLOCK = 24;
  std::vector<float> blockTones;
  double blue = 0;
  double red = 0;
  for (int by = 0; by + BLOCK <= height; by += BLOCK) {
    for (int bx = 0; bx + BLOCK <= width; bx += BLOCK) {
      double sum = 0;
      int count = 0;
      for (int y = by; y < by + BLOCK; ++y) {
        for (int x = bx; x < bx + BLOCK; ++x) {
          const std::size_t at = static_cast<std::size_t>(y) * width + x;
          if (luminance[at] > 0.3f) continue;
          sum += luminance[at];
          ++count;
          red += frame.rgba[at * 4];
          blue += frame.rgba[at * 4 + 2];
        }
      }
      if (count > 0) blockTones.push_back(static_cast<float>(sum / count));
    }
  }
  ASSERT_FALSE(blockTones.empty());
  std::sort(blockTones.begin(), blockTones.end());
  const float darkest = blockTones[blockTones.size() / 20];
  const float lightest = blockTones[blockTones.size() * 19 / 20];
  EXPECT_GT(lightest - darkest, 0.04f) << "the nebula varies the tone across the sky";
  EXPECT_LT(lightest, 0.3f) << "and stays soft";
  EXPECT_GT(blue, red * 1.1) << "in cool colours";
}

// The bright stars' layer turns with _Rotation about the vertical: a small turn slides them sideways by
// the turn's width on the screen, and a larger angle shows them to the left, as the clock turns it.
TEST_P(DeepSpaceSkyWindowTest, ADifferentRotationSlidesTheStarsAcross) {
  constexpr float TURN = 1.5f;
  const engine::Image before = FrameAt(0.0f);
  const engine::Image after = FrameAt(TURN);
  ASSERT_FALSE(before.rgba.empty()) << "no frame was drawn";
  const std::vector<float> a = Luminance(before);
  const std::vector<float> b = Luminance(after);
  const int width = before.width;
  const int height = before.height;
  const double focal =
      height / 2.0 / std::tan(scene::TableLayout::CAMERA_FIELD_OF_VIEW * std::numbers::pi / 360.0);
  const int expected = static_cast<int>(std::lround(focal * std::tan(TURN * std::numbers::pi / 180.0)));

  // The horizontal shift of the second frame that best lays its stars over the first one's.
  int bestShift = 0;
  double bestOverlap = -1;
  for (int shift = -2 * expected; shift <= 2 * expected; ++shift) {
    double overlap = 0;
    for (int y = 0; y < height; ++y) {
      for (int x = std::max(0, -shift); x < std::min(width, width - shift); ++x) {
        const float first = a[static_cast<std::size_t>(y) * width + x];
        const float second = b[static_cast<std::size_t>(y) * width + x + shift];
        if (first > 0.4f && second > 0.4f) overlap += first * second;
      }
    }
    if (overlap > bestOverlap) {
      bestOverlap = overlap;
      bestShift = shift;
    }
  }
  EXPECT_GT(bestOverlap, 0.0);
  EXPECT_NEAR(-bestShift, expected, std::max(3.0, 0.1 * expected))
      << "expected the stars " << expected << " pixels to the left";
}

INSTANTIATE_TEST_SUITE_P(Shapes, DeepSpaceSkyWindowTest,
                         ::testing::Values(WindowShape{"portrait", 1080, 2220},
                                           WindowShape{"landscape", 1920, 1080}),
                         [](const ::testing::TestParamInfo<WindowShape>& info) { return info.param.name; });

}  // namespace
