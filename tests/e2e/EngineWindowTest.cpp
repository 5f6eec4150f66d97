#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Scene.h"
#include "engine/platform/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteLoader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

// The real window, the real OpenGL device and the generated art: cards on every sorting layer, one card
// turned edge-on, a text and a button. The frame is read back and checked where each thing must show.
class EngineWindowTest : public ::testing::Test {
 protected:
  EngineWindowTest() : runtime_(WindowOptions(folder_)) {}

  static Runtime::Options WindowOptions(const TemporaryFolder& folder) {
    Runtime::Options options;
    options.mode = Runtime::Mode::WINDOW;
    options.preferencesFile = folder.Path() / "preferences.db";
    return options;
  }

  SpriteRenderer& Card(const std::string& name, const std::string& sprite, glm::vec3 position,
                       const std::string& layer, int order) {
    SceneObject& object = runtime_.GetScene().CreateObject(name);
    object.GetTransform().SetPosition(position);
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.SetSprite(runtime_.Sprites().Load(sprite));
    renderer.SetSortingLayerName(layer);
    renderer.SetSortingOrder(order);
    renderer.SetOneSided(true);
    return renderer;
  }

  // The pixel at a screen point (pixels from the bottom-left), from a frame read back top row first.
  static glm::vec4 PixelAtScreen(const Image& image, glm::vec2 screen) {
    const int x = static_cast<int>(screen.x);
    const int row = image.height - 1 - static_cast<int>(screen.y);
    const std::size_t at = (static_cast<std::size_t>(row) * image.width + x) * 4;
    return {image.rgba[at] / 255.0f, image.rgba[at + 1] / 255.0f, image.rgba[at + 2] / 255.0f,
            image.rgba[at + 3] / 255.0f};
  }
  // The mean colour of a small square around a world point: patterns on a card back average to its tone.
  static glm::vec4 PixelAt(const Image& image, glm::vec3 world) {
    const glm::vec2 centre(Camera::Main()->WorldToScreenPoint(world));
    glm::vec4 sum(0.0f);
    for (int dy = -3; dy <= 3; ++dy) {
      for (int dx = -3; dx <= 3; ++dx) sum += PixelAtScreen(image, centre + glm::vec2(dx, dy));
    }
    return sum / 49.0f;
  }

  TemporaryFolder folder_;
  Runtime runtime_;
};

bool IsCardWhite(glm::vec4 pixel) { return pixel.r > 0.85f && pixel.g > 0.85f && pixel.b > 0.8f; }
bool IsBackRed(glm::vec4 pixel) { return pixel.r > 0.45f && pixel.g < 0.35f && pixel.b < 0.35f; }

TEST_F(EngineWindowTest, DrawsEveryLayerInOrderATurnedCardEdgeOnAndTheInterface) {
  SortingLayers::Set({"Background", "TableSpot", "AttachedCard", "DettachedCard", "FX"});
  Scene& scene = runtime_.GetScene();
  SceneObject& cameraObject = scene.CreateObject("camera");
  auto& camera = cameraObject.AddComponent<Camera>();
  camera.SetMain(true);
  camera.SetPerspective(49, 0.3f, 100);
  camera.SetBackgroundColor({0.05f, 0.29f, 0.17f, 1});
  cameraObject.GetTransform().SetPosition({0, 0, -10});

  auto& felt = Card("felt", "Sprites/Backgrounds/DEFAULT", {0, 0, 1}, "Background", 0);
  felt.SetSize({12, 12});
  felt.SetOneSided(false);
  Card("spot", "Sprites/spot_empty", {-2.2f, 2.5f, 0}, "TableSpot", 0);
  // A face lying on the table, and a back on the dragged-card layer above it even though it is farther away.
  Card("lying", "Sprites/Faces/CLASSIC/hearts_01", {0, 2.5f, 0}, "AttachedCard", 5);
  Card("dragged", "Sprites/Backs/CLASSIC", {0.9f, 2.0f, 0.5f}, "DettachedCard", 0);
  Card("glint", "Sprites/glint", {2.2f, 2.5f, 0}, "FX", 0);
  auto& turned = Card("turned", "Sprites/Faces/CLASSIC/spades_13", {0, -1.2f, 0}, "AttachedCard", 0);
  turned.GetTransform().SetEulerAngles({0, 90, 0});

  SceneObject& canvas = scene.CreateObject("canvas");
  canvas.AddComponent<ui::Canvas>();
  SceneObject& button = scene.CreateObject("button", &canvas.GetTransform());
  auto& buttonImage = button.AddComponent<ui::Image>();
  buttonImage.SetSprite(runtime_.Sprites().Load("Sprites/white"));
  buttonImage.SetColor({0.12f, 0.35f, 0.85f, 1});
  button.AddComponent<ui::Button>();
  ui::RectTransform& buttonRect = ui::RectTransform::Of(button);
  buttonRect.SetAnchors({0.5f, 0}, {0.5f, 0});
  buttonRect.SetSizeDelta({600, 160});
  buttonRect.SetAnchoredPosition({0, 220});
  SceneObject& label = scene.CreateObject("label", &button.GetTransform());
  auto& text = label.AddComponent<ui::Text>();
  text.SetText("New game");
  text.SetFont("Fonts/NotoSans-Bold");
  text.SetFontSize(72);
  text.SetColor({1, 1, 1, 1});
  text.SetAlignment(ui::HorizontalAlignment::CENTER, ui::VerticalAlignment::MIDDLE);
  ui::RectTransform::Of(label).SetAnchors({0, 0}, {1, 1});
  ui::RectTransform::Of(label).SetSizeDelta({0, 0});

  // Wait for a frame that has really been drawn and read back, with a generous limit.
  Image frame;
  for (int i = 0; i < 600 && frame.rgba.empty(); ++i) {
    runtime_.Frame(1.0 / 60.0);
    if (i >= 2) frame = runtime_.Device().ReadPixels();
  }
  ASSERT_FALSE(frame.rgba.empty()) << "no frame was drawn";
  const auto shots = std::filesystem::path(VELMORA_SCREENSHOT_DIR);
  ASSERT_TRUE(Screenshot::Capture(runtime_.Device(), shots / "engine_window.png"));

  const glm::vec4 face = PixelAt(frame, {-0.55f, 2.5f, 0});
  EXPECT_TRUE(IsCardWhite(face)) << "the face on the table: " << face.r << " " << face.g << " " << face.b;
  const glm::vec4 overlap = PixelAt(frame, {0.5f, 2.2f, 0});
  EXPECT_TRUE(IsBackRed(overlap)) << "the dragged back covers the face where they overlap: " << overlap.r
                                  << " " << overlap.g << " " << overlap.b;
  const glm::vec4 edgeOn = PixelAt(frame, {0.5f, -1.2f, 0});
  EXPECT_FALSE(IsCardWhite(edgeOn)) << "a card turned a quarter turn shows no face";

  const ui::Rect buttonOnScreen = buttonRect.ScreenRect();
  const glm::vec4 inButton = PixelAtScreen(frame, buttonOnScreen.min + glm::vec2(12, 12));
  EXPECT_GT(inButton.b, 0.7f) << "the button's blue";
  EXPECT_LT(inButton.r, 0.3f);

  // Some of the label's white glyph pixels lie inside the button.
  int whiteInButton = 0;
  const glm::vec2 end = buttonOnScreen.Max();
  for (float y = buttonOnScreen.min.y; y < end.y; ++y) {
    for (float x = buttonOnScreen.min.x; x < end.x; ++x) {
      const glm::vec4 pixel = PixelAtScreen(frame, {x, y});
      if (pixel.r > 0.9f && pixel.g > 0.9f && pixel.b > 0.9f) ++whiteInButton;
    }
  }
  EXPECT_GT(whiteInButton, 200) << "the label is drawn";
}

}  // namespace
}  // namespace engine
