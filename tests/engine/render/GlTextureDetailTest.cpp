#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "engine/platform/Window.h"
#include "engine/render/DrawnDetail.h"
#include "engine/render/GlRenderDevice.h"
#include "engine/render/GlTexture.h"
#include "engine/render/MipLevels.h"

namespace engine {
namespace {

constexpr int WINDOW = 64;
constexpr int PICTURE = 64;

// A texture made from a file follows the size it is drawn at: told how large it is drawn (as the sprite
// batcher tells it) it holds the level that size needs, and its file is decoded again when it is drawn
// larger.
class GlTextureDetailTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string failure;
    window = Window::Create({"Velmora texture detail test", WINDOW, WINDOW, true}, &failure);
    if (window == nullptr) GTEST_SKIP() << failure;
    device = std::make_unique<GlRenderDevice>(window->Handle());
  }

  // Upright stripes two texels wide, alternating two colours, premultiplied and opaque: from the third
  // level on they blend into one even colour.
  static Image Stripes() {
    Image image{PICTURE, PICTURE, std::vector<std::uint8_t>(PICTURE * PICTURE * 4)};
    for (int y = 0; y < PICTURE; ++y) {
      for (int x = 0; x < PICTURE; ++x) {
        std::uint8_t* texel = image.rgba.data() + (static_cast<std::size_t>(y) * PICTURE + x) * 4;
        const bool odd = (x / 2) % 2 == 1;
        texel[0] = odd ? 240 : 40;
        texel[1] = 120;
        texel[2] = odd ? 20 : 200;
        texel[3] = 255;
      }
    }
    return image;
  }

  static DecodedPixels DecodedAt(int level) {
    DecodedPixels decoded;
    decoded.pixels = Stripes();
    MakeMipLevels(decoded, level, true);
    return decoded;
  }

  static PixelsInTheMaking Ready(DecodedPixels decoded) {
    std::promise<DecodedPixels> promise;
    promise.set_value(std::move(decoded));
    return promise.get_future().share();
  }

  // The texture over the middle quarter of the window's width: 16 pixels for a 64-texel picture.
  Image DrawQuarter(const Texture& texture) { return DrawAcross(texture, 0.25f); }
  // Over the whole window: a pixel for each texel.
  Image DrawWhole(const Texture& texture) { return DrawAcross(texture, 1.0f); }

  Image DrawAcross(const Texture& texture, float half) {
    DrawCommand command;
    command.texture = &texture;
    const glm::vec4 white(1, 1, 1, 1);
    command.vertices = {{{-half, -half, 0}, {0, 1}, white},
                        {{half, -half, 0}, {1, 1}, white},
                        {{half, half, 0}, {1, 0}, white},
                        {{-half, half, 0}, {0, 0}, white}};
    command.indices = {0, 1, 2, 0, 2, 3};
    device->BeginFrame({0, 0, 0, 1});
    device->Draw(command);
    device->EndFrame();
    return device->ReadPixels();
  }

  // How far the red of the middle row ranges across the middle half of the window.
  static int RedRange(const Image& image) {
    int low = 255;
    int high = 0;
    for (int x = WINDOW / 4; x < 3 * WINDOW / 4; ++x) {
      const int red = image.rgba[(static_cast<std::size_t>(WINDOW / 2) * image.width + x) * 4];
      low = std::min(low, red);
      high = std::max(high, red);
    }
    return high - low;
  }

  static glm::ivec4 Middle(const Image& image) {
    const std::size_t at = (static_cast<std::size_t>(WINDOW / 2) * image.width + WINDOW / 2) * 4;
    return {image.rgba[at], image.rgba[at + 1], image.rgba[at + 2], image.rgba[at + 3]};
  }

  std::unique_ptr<Window> window;
  std::unique_ptr<GlRenderDevice> device;
};

TEST_F(GlTextureDetailTest, DrawnSmallItHoldsOnlyTheLevelItNeedsAndLooksAsTheWholePictureWould) {
  // The device's own mipmaps of the whole picture, as every texture had them before.
  Image straight = Stripes();
  auto whole = device->CreateTexture("whole", straight, true);
  const glm::ivec4 expected = Middle(DrawQuarter(*whole));

  auto detail = std::make_shared<DrawnDetail>();
  // Decoded after the texture was handed out, as a worker decodes.
  std::promise<DecodedPixels> decoding;
  auto texture = device->CreateTextureWhenReady("stripes", {PICTURE, PICTURE}, true,
                                                decoding.get_future().share(), {detail, nullptr, nullptr});
  decoding.set_value(DecodedAt(0));
  texture->NoteDrawnScale(0.25f);
  const glm::ivec4 drawn = Middle(DrawQuarter(*texture));
  EXPECT_EQ(dynamic_cast<GlTexture&>(*texture).HeldLevel(), 2);
  for (int channel = 0; channel < 4; ++channel) EXPECT_NEAR(drawn[channel], expected[channel], 3) << channel;
  // The pictures of its size learn how large they are drawn, for those decoded after it.
  EXPECT_EQ(detail->Level({PICTURE, PICTURE}), 2);
}

TEST_F(GlTextureDetailTest, DrawnLargerItsFileIsDecodedAgainAndTheLevelItHasShowsMeanwhile) {
  std::vector<int> asked;
  std::promise<DecodedPixels> finer;
  TextureDetail following{std::make_shared<DrawnDetail>(),
                          [&](int level) {
                            asked.push_back(level);
                            return finer.get_future().share();
                          },
                          {}};
  auto texture =
      device->CreateTextureWhenReady("stripes", {PICTURE, PICTURE}, true, Ready(DecodedAt(2)), following);
  auto& held = dynamic_cast<GlTexture&>(*texture);
  texture->NoteDrawnScale(0.25f);
  DrawQuarter(*texture);
  EXPECT_EQ(held.HeldLevel(), 2);
  EXPECT_TRUE(asked.empty());

  // Drawn four times as large: a texel for every pixel.
  texture->NoteDrawnScale(1.0f);
  const int blurred = RedRange(DrawWhole(*texture));
  ASSERT_EQ(asked, std::vector<int>{0});
  EXPECT_EQ(held.HeldLevel(), 2) << "nothing waits for the finer pixels";
  DrawWhole(*texture);
  EXPECT_EQ(asked.size(), 1u) << "one decoding at a time";

  finer.set_value(DecodedAt(0));
  const int sharp = RedRange(DrawWhole(*texture));
  EXPECT_EQ(held.HeldLevel(), 0);
  // The level it held showed the stripes' even mean; the whole picture shows the stripes.
  EXPECT_LT(blurred, 20);
  EXPECT_GT(sharp, 80);
}

TEST_F(GlTextureDetailTest, AFileThatFailsTheSecondTimeKeepsTheLevelItGaveFirst) {
  int decodings = 0;
  TextureDetail following{std::make_shared<DrawnDetail>(),
                          [&decodings](int) {
                            ++decodings;
                            return Ready({std::nullopt, "the file went away", 0, {}});
                          },
                          {}};
  auto texture =
      device->CreateTextureWhenReady("stripes", {PICTURE, PICTURE}, true, Ready(DecodedAt(2)), following);
  texture->NoteDrawnScale(1.0f);
  for (int frame = 0; frame < 4; ++frame) DrawQuarter(*texture);
  EXPECT_EQ(decodings, 1);
  EXPECT_EQ(dynamic_cast<GlTexture&>(*texture).HeldLevel(), 2);
}

}  // namespace
}  // namespace engine
