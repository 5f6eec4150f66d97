/*
 * Checks what the user interface renderer hands to the device: order, geometry, colour, clipping
 * and texture coordinates. The tests place controls, draw a frame into the headless device and
 * inspect the recorded commands, so no real pixels are compared. Nine-slice cutting is also called
 * directly, and one test lets the scene renderer trigger the drawing instead of calling it.
 */
#include <memory>

#include <glm/vec4.hpp>

#include "engine/render/SceneRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/NineSlice.h"
#include "engine/ui/RectClip.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui {
namespace {

// The smallest rectangle around the command's vertices, whatever their order or number.
Rect BoundsOf(const DrawCommand& command) {
  std::vector<glm::vec3> points;
  for (const Vertex& vertex : command.vertices) points.push_back(vertex.position);
  return Rect::BoundsOf(points);
}

// Every byte is 255, giving opaque white, as the tests depend only on the texture's size.
std::shared_ptr<Texture> MakeTexture(RenderDevice& device, int width, int height) {
  engine::Image pixels{width, height,
                       std::vector<std::uint8_t>(static_cast<std::size_t>(width * height) * 4, 255)};
  return device.CreateTexture("picture", pixels, false);
}

class UiRendererTest : public UiFixture {};

TEST_F(UiRendererTest, DrawsCanvasesInSortingOrderAndEachInHierarchyOrder) {
  SceneObject& front = scene.CreateObject("FrontCanvas");
  // Popup is placed first, yet sorting order 1 makes it the last label drawn.
  front.AddComponent<Canvas>().SetSortingOrder(1);
  PlaceImage("Popup", {0, 0}, {100, 100}, &front);
  SceneObject& panel = PlaceImage("Panel", {0, 0}, {500, 500}).Object();
  PlaceImage("Icon", {10, 10}, {50, 50}, &panel);
  PlaceImage("Label", {10, 10}, {50, 50}, &panel).SetEnabled(false);  // not drawn, but its children are
  PlaceImage("Glyph", {0, 0}, {10, 10}, scene.Find("Label"));
  // Here the object itself is inactive, not just its Image as with Label.
  PlaceImage("Hidden", {0, 0}, {10, 10}, &panel).Object().SetActive(false);
  PlaceImage("Footer", {0, 600}, {500, 100});
  EXPECT_EQ(DrawnLabels(), (std::vector<std::string>{"Panel", "Icon", "Glyph", "Footer", "Popup"}));

  // Moving the panel behind Footer in the sibling order takes Icon and Glyph along, while Popup
  // stays last because its canvas is sorted separately.
  panel.GetTransform().SetAsLastSibling();
  EXPECT_EQ(DrawnLabels(), (std::vector<std::string>{"Footer", "Panel", "Icon", "Glyph", "Popup"}));
}

TEST_F(UiRendererTest, DrawsInScreenPixelsThroughAPixelProjection) {
  // Half the 1080 x 2220 reference, so the corner (100, 200) lands at (50, 100) and the size 300 x
  // 100 becomes 150 x 50.
  canvas->SetScreenSize({540, 1110});
  Image& image = PlaceImage("Box", {100, 200}, {300, 100});
  image.SetColor({0.2f, 0.4f, 0.6f, 0.8f});
  // Called only to draw the frame that DrawnCommand searches; the labels are not needed.
  DrawnLabels();
  const DrawCommand& command = *DrawnCommand("Box");
  EXPECT_EQ(BoundsOf(command), (Rect{{50, 100}, {150, 50}}));
  EXPECT_EQ(command.texture, nullptr);
  EXPECT_EQ(command.vertices[0].color, glm::vec4(0.2f, 0.4f, 0.6f, 0.8f));
  // The projection is the device's: 1080 x 2220 here, whatever the canvas was pinned to.
  const glm::vec4 topRight = command.viewProjection * glm::vec4(1080, 2220, 0, 1);
  const glm::vec4 bottomLeft = command.viewProjection * glm::vec4(0, 0, 0, 1);
  EXPECT_NEAR(topRight.x, 1.0f, 1e-5f);
  EXPECT_NEAR(topRight.y, 1.0f, 1e-5f);
  EXPECT_NEAR(bottomLeft.x, -1.0f, 1e-5f);
  EXPECT_NEAR(bottomLeft.y, -1.0f, 1e-5f);
}

TEST_F(UiRendererTest, CanvasGroupsMultiplyTheAlphaOfTheirSubtree) {
  SceneObject& popup = Place("Popup", {0, 0}, {800, 800});
  popup.AddComponent<CanvasGroup>().SetAlpha(0.5f);
  SceneObject& inner = Place("Inner", {0, 0}, {400, 400}, &popup);
  auto& innerGroup = inner.AddComponent<CanvasGroup>();
  innerGroup.SetAlpha(0.5f);
  PlaceImage("Button", {0, 0}, {100, 100}, &inner).SetAlpha(0.8f);
  PlaceImage("Title", {0, 500}, {100, 100}, &popup);
  DrawnLabels();
  // The button is under both groups: 0.8 * 0.5 * 0.5 = 0.2. The title is under the outer one only,
  // so it gets 0.5.
  EXPECT_FLOAT_EQ(DrawnCommand("Button")->vertices[0].color.a, 0.2f);
  EXPECT_FLOAT_EQ(DrawnCommand("Title")->vertices[0].color.a, 0.5f);

  // A disabled group drops out of the product, leaving 0.8 * 0.5 = 0.4.
  innerGroup.SetEnabled(false);
  DrawnLabels();
  EXPECT_FLOAT_EQ(DrawnCommand("Button")->vertices[0].color.a, 0.4f);
  popup.Get<CanvasGroup>()->SetAlpha(0.0f);
  // At zero alpha the subtree produces no commands at all, rather than transparent ones.
  EXPECT_TRUE(DrawnLabels().empty());
}

TEST_F(UiRendererTest, AMaskCutsItsChildrenToItsRectangle) {
  SceneObject& viewport = PlaceImage("Viewport", {100, 100}, {400, 400}).Object();
  viewport.AddComponent<RectClip>();
  auto texture = MakeTexture(device, 64, 64);
  PlaceImage("Inside", {50, 50}, {100, 100}, &viewport);
  // The mask covers 100 to 500 on both axes and this picture 400 to 600, so a 100 x 100 piece
  // remains. Outside starts at x 600 and is dropped whole.
  PlaceImage("Straddling", {300, 300}, {200, 200}, &viewport).SetTexture(texture);
  PlaceImage("Outside", {500, 0}, {100, 100}, &viewport);
  EXPECT_EQ(DrawnLabels(), (std::vector<std::string>{"Viewport", "Inside", "Straddling"}));

  // The straddling picture keeps its lower-left quarter, with the matching quarter of the texture.
  const DrawCommand& cut = *DrawnCommand("Straddling");
  EXPECT_EQ(BoundsOf(cut), (Rect{{400, 400}, {100, 100}}));
  for (const Vertex& vertex : cut.vertices) {
    // Coordinates still refer to the full 200 pixel picture: the cut edge at x 500 gives u = 0.5.
    // The v axis runs downwards, from 1 at the picture's bottom edge to 0.5 at the cut.
    EXPECT_NEAR(vertex.uv.x, (vertex.position.x - 400.0f) / 200.0f, 1e-5f);
    EXPECT_NEAR(vertex.uv.y, 1.0f - (vertex.position.y - 400.0f) / 200.0f, 1e-5f);
  }
  EXPECT_FALSE(events->IsPointerOverControl(glm::vec2(550, 550)));  // the cut-off part cannot be touched
  EXPECT_TRUE(events->IsPointerOverControl(glm::vec2(450, 450)));
}

TEST_F(UiRendererTest, NineSliceKeepsTheCornersAndStretchesTheRest) {
  const glm::vec4 uv{0.0f, 0.0f, 1.0f, 1.0f};
  // Cells run left to right from the bottom row up. The second border is the bottom one (8) and
  // the fourth the top one (24), so the middle is 300 - 32 = 268 wide and 200 - 32 = 168 high.
  const auto cells = NineSlice::Cut({{0, 0}, {300, 200}}, {64, 64}, {16, 8, 16, 24}, uv);
  ASSERT_EQ(cells.size(), 9u);
  EXPECT_EQ(cells[0].area, (Rect{{0, 0}, {16, 8}}));       // bottom-left corner at source size
  EXPECT_EQ(cells[8].area, (Rect{{284, 176}, {16, 24}}));  // top-right corner
  EXPECT_EQ(cells[4].area, (Rect{{16, 8}, {268, 168}}));   // the middle takes the rest
  // The bottom 8 of 64 texture rows lie at v 56/64 to 1, since v counts from the top.
  EXPECT_EQ(cells[0].uvRect, glm::vec4(0.0f, 56.0f / 64.0f, 0.25f, 1.0f));
  EXPECT_EQ(cells[8].uvRect, glm::vec4(0.75f, 0.0f, 1.0f, 24.0f / 64.0f));

  // Too small for its borders: both sides shrink alike and nothing overlaps.
  const auto small = NineSlice::Cut({{0, 0}, {16, 100}}, {64, 64}, {16, 8, 16, 24}, uv);
  // Side borders of 16 + 16 must fit into 16, so each is halved to 8. The middle column has no
  // width left and yields no cell, which makes cell 1 the bottom-right corner.
  EXPECT_EQ(small[0].area, (Rect{{0, 0}, {8, 8}}));
  EXPECT_EQ(small[1].area, (Rect{{8, 0}, {8, 8}}));
}

TEST_F(UiRendererTest, ImagesCanKeepTheirProportions) {
  auto texture = MakeTexture(device, 200, 100);
  Image& logo = PlaceImage("Logo", {100, 100}, {400, 400});
  logo.SetTexture(texture);
  logo.SetPreserveAspect(true);
  DrawnLabels();
  // The 200 x 100 texture is doubled to 400 x 200 and centred in the square, 100 above its bottom
  // edge.
  EXPECT_EQ(BoundsOf(*DrawnCommand("Logo")), (Rect{{100, 200}, {400, 200}}));

  logo.SetNineSliceBorders({10, 10, 10, 10});
  DrawnLabels();
  // Nine cells of two triangles each. With borders set, the picture fills its whole rectangle
  // again although preserving the aspect is still on.
  EXPECT_EQ(DrawnCommand("Logo")->indices.size(), 9u * 6u);
  EXPECT_EQ(BoundsOf(*DrawnCommand("Logo")), (Rect{{100, 100}, {400, 400}}));
}

TEST_F(UiRendererTest, DrawsAfterTheWorldAsTheSceneRenderersOverlay) {
  PlaceImage("Hud", {0, 0}, {1080, 200});
  SceneRenderer sceneRenderer(device);
  renderer.AttachTo(sceneRenderer);
  sceneRenderer.RenderFrame();
  EXPECT_EQ(device.LastFrameLabels().back(), "Hud");
}

}  // namespace
}  // namespace engine::ui
