#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/platform/Window.h"
#include "engine/render/GlRenderDevice.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "tests/engine/ui/FontFolder.h"

namespace engine::ui {
namespace {

// The canvas drawn by OpenGL into a hidden 216 x 444 window (a fifth of the reference screen), read back.
// Skipped, saying why, where no OpenGL 3.3 context can be made.
class UiGlDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string failure;
    window = Window::Create({"Velmora UI test", 216, 444, true}, &failure);
    if (window == nullptr) GTEST_SKIP() << failure;
    device = std::make_unique<GlRenderDevice>(window->Handle());
    if (device->DrawableSize() != glm::ivec2(216, 444)) GTEST_SKIP() << "the window did not get its size";
    canvasObject = &scene.CreateObject("Canvas");
    canvasObject->AddComponent<Canvas>().SetScreenSize(device->DrawableSize());
  }

  // A rectangle by its bottom-left corner and size in reference pixels.
  SceneObject& Place(const std::string& name, glm::vec2 corner, glm::vec2 size,
                     SceneObject* parent = nullptr) {
    SceneObject& object =
        scene.CreateObject(name, &(parent != nullptr ? parent : canvasObject)->GetTransform());
    RectTransform& rect = RectTransform::Of(object);
    rect.SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
    rect.SetPivot(glm::vec2(0.0f));
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(corner);
    return object;
  }

  engine::Image Frame() {
    device->BeginFrame({0, 0, 0, 1});
    renderer.Draw(scene, *device);
    device->EndFrame();
    return device->ReadPixels();
  }

  // x from the left, y from the bottom, as the user interface counts.
  static glm::ivec4 Pixel(const engine::Image& image, int x, int y) {
    const std::size_t at = (static_cast<std::size_t>(image.height - 1 - y) * image.width + x) * 4;
    return {image.rgba[at], image.rgba[at + 1], image.rgba[at + 2], image.rgba[at + 3]};
  }

  static void ExpectNear(glm::ivec4 actual, glm::ivec4 expected, int tolerance) {
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(actual[c], expected[c], tolerance) << "channel " << c;
  }

  std::unique_ptr<Window> window;
  std::unique_ptr<GlRenderDevice> device;
  Scene scene;
  UiRenderer renderer;
  SceneObject* canvasObject = nullptr;
};

TEST_F(UiGlDrawTest, PicturesStandUprightAndMasksCutThem) {
  // Top row red, bottom row blue.
  const engine::Image pixels{1, 2, {255, 0, 0, 255, 0, 0, 255, 255}};
  auto texture = device->CreateTexture("flag", pixels, false);
  SceneObject& viewport = Place("Viewport", {0, 0}, {500, 2220});
  viewport.AddComponent<RectClip>();
  Place("Flag", {100, 100}, {800, 1000}, &viewport).AddComponent<Image>().SetTexture(texture);
  const engine::Image frame = Frame();
  // The flag covers screen pixels x 20..180, y 20..220; the mask keeps x below 100.
  ExpectNear(Pixel(frame, 50, 200), {255, 0, 0, 255}, 8);
  ExpectNear(Pixel(frame, 50, 40), {0, 0, 255, 255}, 8);
  ExpectNear(Pixel(frame, 150, 200), {0, 0, 0, 255}, 2);
}

TEST_F(UiGlDrawTest, TextIsTintedWithoutDarkening) {
  FontFolder fonts;
  auto& block = Place("Block", {0, 0}, {1080, 2220}).AddComponent<Text>();
  block.SetFont(FontFolder::FONT);
  block.SetFontSize(600.0f);
  block.SetAlignment(HorizontalAlignment::CENTER, VerticalAlignment::MIDDLE);
  block.SetText("\xE2\x96\x88");  // a full block: solid glyph pixels in its middle
  block.SetColor({0.0f, 1.0f, 0.0f, 0.5f});
  const engine::Image frame = Frame();
  ExpectNear(Pixel(frame, 108, 222), {0, 128, 0, 255}, 6);
}

}  // namespace
}  // namespace engine::ui
