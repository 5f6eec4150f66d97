#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderDevice.h"
#include "engine/render/GlShaderProgram.h"
#include "engine/render/GlShaderSources.h"
#include "engine/render/PngFile.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/ShaderProperties.h"

namespace engine {
namespace {

constexpr int SIZE = 64;

// Draws straight into a small hidden window. Without a display SDL's offscreen driver still gives Mesa's
// software OpenGL; where no 3.3 context can be made at all, the tests are skipped, saying why.
class GlRenderDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string failure;
    window = Window::Create({"Velmora GL test", SIZE, SIZE, true}, &failure);
    if (window == nullptr) GTEST_SKIP() << failure;
    device = std::make_unique<GlRenderDevice>(window->Handle());
    ASSERT_EQ(device->DrawableSize(), glm::ivec2(SIZE, SIZE));
  }

  // A rectangle in normalized device coordinates ([-1, 1] on both axes, y up), textured top row at the top.
  static DrawCommand Quad(glm::vec2 low, glm::vec2 high, glm::vec4 color, const Texture* texture = nullptr,
                          ShaderKind shader = ShaderKind::SPRITE) {
    DrawCommand command;
    command.shader = shader;
    command.texture = texture;
    command.vertices = {{{low.x, low.y, 0}, {0, 1}, color},
                        {{high.x, low.y, 0}, {1, 1}, color},
                        {{high.x, high.y, 0}, {1, 0}, color},
                        {{low.x, high.y, 0}, {0, 0}, color}};
    command.indices = {0, 1, 2, 0, 2, 3};
    return command;
  }

  Image DrawFrame(const Color& clear, const std::vector<DrawCommand>& commands) {
    device->BeginFrame(clear);
    for (const DrawCommand& command : commands) device->Draw(command);
    device->EndFrame();
    return device->ReadPixels();
  }

  // x from the left, y from the top.
  static glm::ivec4 Pixel(const Image& image, int x, int y) {
    const std::size_t at = (static_cast<std::size_t>(y) * image.width + x) * 4;
    return {image.rgba[at], image.rgba[at + 1], image.rgba[at + 2], image.rgba[at + 3]};
  }

  static void ExpectPixel(const Image& image, int x, int y, glm::ivec4 expected, int tolerance = 2) {
    const glm::ivec4 actual = Pixel(image, x, y);
    for (int c = 0; c < 4; ++c) {
      EXPECT_NEAR(actual[c], expected[c], tolerance)
          << "channel " << c << " of pixel (" << x << ", " << y << ")";
    }
  }

  static Image Solid(int width, int height, glm::ivec4 rgba) {
    Image image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    for (std::size_t i = 0; i < image.rgba.size(); ++i)
      image.rgba[i] = static_cast<std::uint8_t>(rgba[i % 4]);
    return image;
  }

  std::unique_ptr<Window> window;
  std::unique_ptr<GlRenderDevice> device;
};

TEST_F(GlRenderDeviceTest, OverlappingSpritesBlendOverTheBackground) {
  const Image frame = DrawFrame({0, 0, 0, 1}, {Quad({-1, -1}, {1.0f / 3, 1}, {1, 0, 0, 1}),
                                               Quad({-1.0f / 3, -1}, {1, 1}, {0, 0, 1, 0.5f})});
  ExpectPixel(frame, 5, 32, {255, 0, 0, 255});     // red alone
  ExpectPixel(frame, 32, 32, {128, 0, 128, 255});  // half blue over red
  ExpectPixel(frame, 58, 32, {0, 0, 128, 255});    // half blue over black
}

TEST_F(GlRenderDeviceTest, AHalfTransparentTexelCoversHalfOfTheBackground) {
  auto texture = device->CreateTexture("veil", Solid(1, 1, {255, 255, 255, 128}), true);
  const Image frame = DrawFrame({0, 0, 0, 1}, {Quad({-1, -1}, {1, 1}, {1, 1, 1, 1}, texture.get())});
  ExpectPixel(frame, 32, 32, {128, 128, 128, 255});
}

TEST_F(GlRenderDeviceTest, AnAntialiasedEdgeHasNoFringe) {
  // Opaque white beside a transparent texel that still carries a colour (red), as painted or rasterized
  // art often does, stretched over the frame: across the filtered edge the white must fade evenly into the
  // green background, neither darkening it nor letting the hidden red in.
  Image edge{2, 1, {255, 255, 255, 255, 255, 0, 0, 0}};
  auto texture = device->CreateTexture("edge", edge, true);
  const Image frame = DrawFrame({0, 1, 0, 1}, {Quad({-1, -1}, {1, 1}, {1, 1, 1, 1}, texture.get())});

  int blended = 0;
  for (int x = 0; x < SIZE; ++x) {
    const glm::ivec4 pixel = Pixel(frame, x, SIZE / 2);
    EXPECT_GE(pixel.g, 253) << "x = " << x;
    EXPECT_NEAR(pixel.r, pixel.b, 1) << "x = " << x;
    blended += pixel.r > 10 && pixel.r < 245;
  }
  EXPECT_GT(blended, 8);  // the edge really is soft, not a hard cut that would hide a fringe
}

TEST_F(GlRenderDeviceTest, ASlantedEdgeIsSmoothedByMultisampling) {
  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  if (maxSamples < 2) GTEST_SKIP() << "the driver offers no multisampling";
  // A flat white triangle over black, its long side slanted as a card's edge seen in perspective: without
  // multisampling each pixel is wholly in or out, with it the pixels the edge crosses are partly covered.
  DrawCommand triangle = Quad({-1, -1}, {1, 1}, {1, 1, 1, 1});
  triangle.indices = {0, 1, 2};
  const Image frame = DrawFrame({0, 0, 0, 1}, {triangle});
  int partlyCovered = 0;
  for (int y = 8; y < SIZE - 8; ++y) {
    for (int x = 0; x < SIZE; ++x) partlyCovered += Pixel(frame, x, y).r > 20 && Pixel(frame, x, y).r < 235;
  }
  EXPECT_GE(partlyCovered, (SIZE - 16) / 2);
  ExpectPixel(frame, SIZE - 4, SIZE / 2, {255, 255, 255, 255});
  ExpectPixel(frame, 4, SIZE / 2, {0, 0, 0, 255});
}

// Two shadows at half strength overlap in the middle of the frame, a third of none lies along its top, and a
// sprite drawn after them covers the bottom rows: the shadows must darken the grey once, by the darker one,
// and leave the blending of what comes after as it was.
TEST_F(GlRenderDeviceTest, OverlappingShadowsDarkenAsTheDarkestAloneAndLeaveTheBlendingAsItWas) {
  DrawCommand shadows = Quad({-1, -1}, {1.0f / 3, 0.5f}, {0, 0, 0, 0.5f}, nullptr, ShaderKind::SHADOW);
  const DrawCommand right = Quad({-1.0f / 3, -1}, {1, 0.5f}, {0, 0, 0, 0.5f});
  const DrawCommand faded = Quad({-1, 0.75f}, {1, 1}, {0, 0, 0, 1});
  for (const DrawCommand* more : {&right, &faded}) {
    const auto first = static_cast<std::uint32_t>(shadows.vertices.size());
    shadows.vertices.insert(shadows.vertices.end(), more->vertices.begin(), more->vertices.end());
    for (std::uint32_t index : more->indices) shadows.indices.push_back(first + index);
  }
  for (std::size_t i = 0; i < 8; ++i) shadows.vertices[i].uv = {0, 0};   // wholly dark
  for (std::size_t i = 8; i < 12; ++i) shadows.vertices[i].uv = {1, 0};  // its outer edge: no shade
  const DrawCommand after = Quad({-1, -1}, {1, -0.75f}, {0, 0, 1, 0.5f});

  const Image frame = DrawFrame({0.8f, 0.8f, 0.8f, 1}, {shadows, after});
  ExpectPixel(frame, 5, 32, {102, 102, 102, 255});   // one shadow
  ExpectPixel(frame, 32, 32, {102, 102, 102, 255});  // two, no darker
  ExpectPixel(frame, 58, 32, {102, 102, 102, 255});  // the other one
  ExpectPixel(frame, 32, 3, {204, 204, 204, 255});   // a shadow's faded edge
  ExpectPixel(frame, 32, 12, {204, 204, 204, 255});  // no shadow
  ExpectPixel(frame, 32, 62, {51, 51, 178, 255});    // half blue over a shadow, blended as ever
}

TEST_F(GlRenderDeviceTest, ReadsTheFrameBackTopRowFirst) {
  const Image frame = DrawFrame({0, 0, 0, 1}, {Quad({-1, 0}, {1, 1}, {1, 0, 0, 1})});
  ASSERT_EQ(frame.width, SIZE);
  ASSERT_EQ(frame.height, SIZE);
  ExpectPixel(frame, 10, 0, {255, 0, 0, 255});
  ExpectPixel(frame, 10, SIZE - 1, {0, 0, 0, 255});
}

TEST_F(GlRenderDeviceTest, AScreenshotHoldsTheLastFrame) {
  const Image frame = DrawFrame({0, 0, 0, 1}, {Quad({-1, -1}, {0, 0}, {0.2f, 0.6f, 1.0f, 1})});
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / "velmora-screenshot-test" / "nested" / "frame.png";
  std::filesystem::remove_all(file.parent_path().parent_path());

  ASSERT_TRUE(Screenshot::Capture(*device, file));

  const std::optional<Image> saved = LoadPng(file);
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->rgba, frame.rgba);
  std::filesystem::remove_all(file.parent_path().parent_path());
}

TEST_F(GlRenderDeviceTest, AnUpdatedTextureDrawsItsNewPixels) {
  auto texture = device->CreateTexture("swatch", Solid(4, 4, {255, 0, 0, 255}), true);
  const DrawCommand sprite = Quad({-1, -1}, {1, 1}, {1, 1, 1, 1}, texture.get());
  ExpectPixel(DrawFrame({0, 0, 0, 1}, {sprite}), 32, 32, {255, 0, 0, 255});
  device->UpdateTexture(*texture, Solid(4, 4, {0, 255, 0, 255}));
  ExpectPixel(DrawFrame({0, 0, 0, 1}, {sprite}), 32, 32, {0, 255, 0, 255});
}

TEST_F(GlRenderDeviceTest, PixelsStillBeingMadeAreUploadedPremultipliedWhenFirstDrawn) {
  std::promise<DecodedPixels> decoding;
  auto texture = device->CreateTextureWhenReady("veil", {2, 2}, true, decoding.get_future().share());
  EXPECT_EQ(texture->Width(), 2);
  // Finished only after the texture was handed out, as a worker would; prepared as a worker prepares them.
  Image pixels = Solid(2, 2, {255, 255, 255, 128});
  device->PrepareOffThread(pixels);
  decoding.set_value({std::move(pixels), {}, 0, {}});
  const Image frame = DrawFrame({0, 0, 0, 1}, {Quad({-1, -1}, {1, 1}, {1, 1, 1, 1}, texture.get())});
  ExpectPixel(frame, 32, 32, {128, 128, 128, 255});
  // Replacing waits for nothing and keeps the texture's size.
  device->UpdateTexture(*texture, Solid(2, 2, {0, 255, 0, 255}));
  ExpectPixel(DrawFrame({0, 0, 0, 1}, {Quad({-1, -1}, {1, 1}, {1, 1, 1, 1}, texture.get())}), 32, 32,
              {0, 255, 0, 255});
}

TEST_F(GlRenderDeviceTest, PixelsThatFailOrDifferInSizeDrawNothingAndSaySoOnce) {
  struct Case {
    const char* name;
    DecodedPixels decoded;
  };
  const Case cases[] = {{"failed", {std::nullopt, "the file is truncated", 0, {}}},
                        {"resized", {Solid(3, 2, {255, 0, 0, 255}), {}, 0, {}}}};
  for (const Case& item : cases) {
    Log::ClearCaptured();
    std::promise<DecodedPixels> decoding;
    decoding.set_value(item.decoded);
    auto texture = device->CreateTextureWhenReady(item.name, {2, 2}, true, decoding.get_future().share());
    const DrawCommand sprite = Quad({-1, -1}, {1, 1}, {1, 1, 1, 1}, texture.get());
    ExpectPixel(DrawFrame({0, 0, 1, 1}, {sprite}), 32, 32, {0, 0, 255, 255});
    ExpectPixel(DrawFrame({0, 0, 1, 1}, {sprite}), 32, 32, {0, 0, 255, 255});
    EXPECT_EQ(Log::Captured().size(), 1u) << item.name;
    EXPECT_TRUE(Log::Contains(item.name)) << item.name;
  }
}

TEST_F(GlRenderDeviceTest, ADissolveGoesFromWholeToGoneAndForgetsEarlierProgress) {
  auto texture = device->CreateTexture("face", Solid(8, 8, {40, 80, 200, 255}), true);
  DrawCommand plain = Quad({-1, -1}, {1, 1}, {1, 1, 1, 1}, texture.get());
  DrawCommand dissolve = plain;
  dissolve.shader = ShaderKind::DISSOLVE;
  auto at = [&dissolve](float progress) {
    DrawCommand command = dissolve;
    command.properties = {{shader_property::PROGRESS, progress}};
    return command;
  };

  const Image whole = DrawFrame({0, 0, 0, 1}, {plain});
  EXPECT_EQ(DrawFrame({0, 0, 0, 1}, {at(1.0f)}).rgba, whole.rgba);
  const Image gone = DrawFrame({0, 0, 0, 1}, {});
  EXPECT_EQ(DrawFrame({0, 0, 0, 1}, {at(0.0f)}).rgba, gone.rgba);
  // A command without the property takes the default (whole), not the 0 left by the one before.
  EXPECT_EQ(DrawFrame({0, 0, 0, 1}, {at(0.0f), dissolve}).rgba, whole.rgba);

  const Image half = DrawFrame({0, 0, 0, 1}, {at(0.5f)});
  int kept = 0;
  int burnt = 0;
  int glowing = 0;
  for (int y = 0; y < SIZE; ++y) {
    for (int x = 0; x < SIZE; ++x) {
      const glm::ivec4 pixel = Pixel(half, x, y);
      kept += pixel == Pixel(whole, x, y);
      burnt += pixel == Pixel(gone, x, y);
      glowing += pixel.r > 150 && pixel.r > pixel.b;  // the face is blue; the burn edge is orange
    }
  }
  EXPECT_GT(kept, 100);
  EXPECT_GT(burnt, 100);
  EXPECT_GT(glowing, 20);
}

TEST_F(GlRenderDeviceTest, AdditiveLightBrightensWhatIsBehindIt) {
  const Image frame = DrawFrame({0.25f, 0.25f, 0.25f, 1},
                                {Quad({-1, -1}, {1, 1}, {0.5f, 0.25f, 0, 1}, nullptr, ShaderKind::ADDITIVE)});
  ExpectPixel(frame, 32, 32, {191, 128, 64, 255});
}

class GlSkyTest : public GlRenderDeviceTest {
 protected:
  void SetUp() override {
    GlRenderDeviceTest::SetUp();
    if (IsSkipped()) return;
    RenderDevice::SetCurrent(device.get());
    SceneObject& object = scene.CreateObject("camera");
    camera = &object.AddComponent<Camera>();
    camera->SetMain(true);
    camera->SetSkyMaterial(sky);
  }
  void TearDown() override { RenderDevice::SetCurrent(nullptr); }

  Scene scene;
  Camera* camera = nullptr;
  std::shared_ptr<Material> sky = std::make_shared<Material>(ShaderKind::SKY);
};

// The median of each channel along one row: a star or two in the row cannot move it.
glm::ivec4 RowMedian(const Image& image, int y) {
  glm::ivec4 median;
  for (int c = 0; c < 4; ++c) {
    std::vector<int> values;
    for (int x = 0; x < image.width; ++x)
      values.push_back(image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4 + c]);
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    median[c] = values[values.size() / 2];
  }
  return median;
}

TEST_F(GlSkyTest, TheSkyShaderCompilesAndLinksOnItsOwn) {
  const GlShaderSource source = ShaderSourceFor(ShaderKind::SKY);
  EXPECT_NO_THROW(GlShaderProgram("SKY", source.vertex, source.fragment));
}

TEST_F(GlSkyTest, TheBaseRunsFromTheBottomColourToTheTopColour) {
  for (const char* nebula :
       {shader_property::NEBULA_HAZE, shader_property::NEBULA_CLOUD, shader_property::NEBULA_CORE})
    sky->SetColor(nebula, {0, 0, 0, 0});
  sky->SetColor(shader_property::COLOR_TOP, {1, 0, 0, 1});
  sky->SetColor(shader_property::COLOR_BOTTOM, {0, 0, 1, 1});
  camera->GetTransform().SetEulerAngles({-30, 0, 0});  // looking a little up: more of the top colour
  SceneRenderer(*device).RenderFrame();
  const Image frame = device->ReadPixels();
  const glm::ivec4 top = RowMedian(frame, 0);
  const glm::ivec4 bottom = RowMedian(frame, SIZE - 1);
  EXPECT_GT(top.r, top.b);
  EXPECT_GT(top.r, bottom.r);
  EXPECT_GT(bottom.b, top.b);
}

// The angle wraps at 360 every twelve minutes of play: a whole turn must leave every layer where it was.
TEST_F(GlSkyTest, AWholeTurnLeavesTheSkyWhereItWasAndAQuarterTurnDoesNot) {
  const auto frameAt = [this](float degrees) {
    sky->SetFloat(shader_property::ROTATION, degrees);
    SceneRenderer(*device).RenderFrame();
    return device->ReadPixels();
  };
  const Image start = frameAt(0.0f);
  const Image whole = frameAt(360.0f);
  const Image quarter = frameAt(90.0f);
  int largestAfterWhole = 0;
  long changedByQuarter = 0;
  for (std::size_t i = 0; i < start.rgba.size(); ++i) {
    largestAfterWhole = std::max(largestAfterWhole, std::abs(start.rgba[i] - whole.rgba[i]));
    changedByQuarter += std::abs(start.rgba[i] - quarter.rgba[i]) > 2 ? 1 : 0;
  }
  EXPECT_LE(largestAfterWhole, 3);
  EXPECT_GT(changedByQuarter, static_cast<long>(start.rgba.size() / 4));
}

}  // namespace
}  // namespace engine
