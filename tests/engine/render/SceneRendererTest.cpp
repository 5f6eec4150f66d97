/*
 * Places sprites in a headless scene, runs frames and compares what the renderer reports with what
 * reached the device. The renderer's list gives names, layers and screen rectangles; the device's
 * commands give batches, vertices, shaders and the clear colour. Between them the tests cover
 * sorting, culling, projection, batching, and the place of sky and overlay in a frame. Most need a
 * main camera first, since without one no sprite is drawn.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/ShaderProperties.h"
#include "tests/engine/render/HeadlessRenderFixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

class SceneRendererTest : public testing::HeadlessRenderFixture {
 protected:
  // Runs after the base constructor, which has just emptied the layers. The list goes from back to
  // front.
  SceneRendererTest() { SortingLayers::Set({"Background", "AttachedCard", "DettachedCard"}); }
  std::shared_ptr<Sprite> card = MakeSprite("card");
};

TEST_F(SceneRendererTest, DrawsByLayerThenOrderThenFartherFirst) {
  MakeCamera();
  struct Placement {
    const char* name;
    const char* layer;
    int order;
    float z;
  };
  // Created out of draw order, so that registration order cannot pass for sorting.
  const Placement placements[] = {
      {"dragged", "DettachedCard", 0, 5.0f},  // front layer wins over anything nearer
      {"top", "AttachedCard", 5, 0.0f},       // higher order above lower
      {"near", "AttachedCard", 1, -0.025f},   // same order: nearer drawn later
      {"far", "AttachedCard", 1, 1.0f},
      {"table", "Background", 100, -20.0f},  // back layer first whatever its order and depth
  };
  for (const Placement& p : placements) MakeRenderer(p.name, card, {0, 0, p.z}, p.layer, p.order);

  Frame();

  // The camera stands at z = -27 and looks towards greater z, so far at 1.0 is drawn before near
  // at -0.025. Table comes first although its order of 100 is the highest and its z of -20 the
  // nearest.
  EXPECT_THAT(DrawnNames(), ElementsAre("table", "far", "near", "top", "dragged"));
  const DrawnSprite* top = renderer.FindDrawn("top");
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->layer, "AttachedCard");
  EXPECT_EQ(top->order, 5);
  EXPECT_EQ(top->spriteName, "card");
}

TEST_F(SceneRendererTest, ReportsScreenRectanglesInPixelsFromTheBottomLeft) {
  device.SetDrawableSize({1000, 2000});
  // The orthographic size is half the view's height: 20 units over 2000 pixels.
  MakeCamera({0, 0, -10}).SetOrthographic(10.0f, 0.3f, 100.0f);  // 100 pixels per world unit
  MakeRenderer("card", card, {1, 2, 0});

  Frame();

  const DrawnSprite* drawn = renderer.FindDrawn("card");
  ASSERT_NE(drawn, nullptr);
  // A 1.5 x 2.1 card centred at (1, 2): from x = 0.25, y = 0.95 in world units.
  EXPECT_NEAR(drawn->screenRect.x, 525.0f, 0.01f);
  // World (0, 0) falls on the screen's middle, (500, 1000): 500 + 0.25 x 100 = 525 and 1000 + 0.95
  // x 100 = 1095. The rectangle's z and w are its width and height.
  EXPECT_NEAR(drawn->screenRect.y, 1095.0f, 0.01f);
  EXPECT_NEAR(drawn->screenRect.z, 150.0f, 0.01f);
  EXPECT_NEAR(drawn->screenRect.w, 210.0f, 0.01f);
}

TEST_F(SceneRendererTest, FollowsTheDrawableSizeOfEveryFrame) {
  MakeCamera();
  MakeRenderer("card", card, {3, 0, 0});

  device.SetDrawableSize({1080, 2220});
  Frame();
  // Copied by value, because the record belongs to this frame and another is drawn before the two
  // are compared.
  const glm::vec4 portrait = renderer.FindDrawn("card")->screenRect;
  device.SetDrawableSize({2220, 1080});
  Frame();
  const glm::vec4 landscape = renderer.FindDrawn("card")->screenRect;

  // The field of view is vertical: the card keeps its height in pixels per screen height.
  EXPECT_NEAR(portrait.w / 2220.0f, landscape.w / 1080.0f, 1e-4f);
  // A square pixel stays square: the card keeps its proportions on screen.
  EXPECT_NEAR(landscape.z / landscape.w, 1.5f / 2.1f, 1e-3f);
  // 1110 and 540 are the middles of the two widths. The card's distance from the middle shrinks
  // with the screen's height, by 1080 / 2220, and not with its width.
  EXPECT_NEAR(landscape.x + landscape.z / 2 - 1110.0f,
              (portrait.x + portrait.z / 2 - 540.0f) * 1080.0f / 2220.0f, 0.05f);
}

// Each renderer but the first has a single reason to be left out, so a name that turns up in the
// list points to the rule that failed.
TEST_F(SceneRendererTest, LeavesOutWhatThePlayerCannotSee) {
  MakeCamera();
  MakeRenderer("shown", card);
  MakeRenderer("disabled", card).SetEnabled(false);
  MakeRenderer("inactive", card).Object().SetActive(false);
  MakeRenderer("transparent", card).SetAlpha(0.0f);
  auto burnt = std::make_shared<Material>(ShaderKind::DISSOLVE);
  // A dissolve at 0 has burnt away completely; a fresh material starts at 1, which would be drawn.
  burnt->SetFloat(shader_property::PROGRESS, 0.0f);
  MakeRenderer("burnt", card).SetMaterial(burnt);
  MakeRenderer("off screen", card, {40, 0, 0});
  MakeRenderer("behind the camera", card, {0, 0, -40});
  MakeRenderer("no sprite", nullptr);

  Frame();

  EXPECT_THAT(DrawnNames(), ElementsAre("shown"));
}

TEST_F(SceneRendererTest, DrawsARendererAgainOnceReenabled) {
  MakeCamera();
  // The underscore keeps this local from hiding the fixture's scene renderer.
  SpriteRenderer& renderer_ = MakeRenderer("card", card);
  renderer_.Object().SetActive(false);
  Frame();
  EXPECT_TRUE(DrawnNames().empty());
  renderer_.Object().SetActive(true);
  Frame();
  EXPECT_THAT(DrawnNames(), ElementsAre("card"));
}

TEST_F(SceneRendererTest, ListsAPartlyVisibleSpriteWithItsWholeRectangle) {
  device.SetDrawableSize({1000, 2000});
  MakeCamera({0, 0, -10}).SetOrthographic(10.0f, 0.3f, 100.0f);
  MakeRenderer("edge", card, {-5, 0, 0});  // half of it left of the screen

  Frame();

  const DrawnSprite* drawn = renderer.FindDrawn("edge");
  ASSERT_NE(drawn, nullptr);
  // The card's centre lies at 500 - 5 x 100 = 0 and half its width is 75 pixels, so it starts at
  // -75. The rectangle is not clipped to the screen.
  EXPECT_NEAR(drawn->screenRect.x, -75.0f, 0.01f);
  EXPECT_NEAR(drawn->screenRect.z, 150.0f, 0.01f);
}

// Sprites join a batch when they are neighbours in drawing order with the same texture and
// material. A different texture parts c from b, and a material of its own parts e from d. The
// last, f, would match a and b but is drawn after the others, and joining them would break the
// order.
TEST_F(SceneRendererTest, BatchesConsecutiveSpritesThatDrawAlike) {
  MakeCamera();
  std::shared_ptr<Sprite> other = MakeSprite("other");
  MakeRenderer("a", card, {0, 0, 0}, "AttachedCard", 0);
  MakeRenderer("b", card, {0, 0, 0}, "AttachedCard", 1);
  MakeRenderer("c", other, {0, 0, 0}, "AttachedCard", 2);
  SpriteRenderer& d = MakeRenderer("d", card, {0, 0, 0}, "AttachedCard", 3);
  SpriteRenderer& e = MakeRenderer("e", card, {0, 0, 0}, "AttachedCard", 4);
  auto burning = std::make_shared<Material>(ShaderKind::DISSOLVE);
  d.SetMaterial(burning);
  e.SetMaterial(burning);
  e.OwnMaterial().SetFloat(shader_property::PROGRESS, 0.5f);
  MakeRenderer("f", card, {0, 0, 0}, "AttachedCard", 5);

  Frame();

  EXPECT_THAT(device.LastFrameLabels(), ElementsAre("a, b", "c", "d", "e", "f"));
  const DrawCommand& first = device.LastFrameCommands().front();
  // Two quads in one command: four vertices and six indices for each sprite.
  EXPECT_EQ(first.vertices.size(), 8u);
  EXPECT_EQ(first.indices.size(), 12u);
  // Command 3 is e, counted from zero, and carries the 0.5 of its own copy; d still draws with the
  // shared material.
  EXPECT_EQ(device.LastFrameCommands()[3].shader, ShaderKind::DISSOLVE);
  EXPECT_THAT(device.LastFrameCommands()[3].properties,
              ElementsAre(std::make_pair(std::string(shader_property::PROGRESS), 0.5f),
                          std::make_pair(std::string(shader_property::NOISE_OFFSET), 0.0f)));
}

TEST_F(SceneRendererTest, CarriesTheSpriteRegionAndColourIntoTheVertices) {
  MakeCamera();
  auto sheet =
      device.CreateTexture("sheet", Image{200, 100, std::vector<std::uint8_t>(200 * 100 * 4, 255)}, false);
  // The region is x, y, width and height in texels from the top left of the 200 x 100 sheet: u
  // runs from 50 / 200 = 0.25 to 150 / 200 = 0.75, v from 20 / 100 = 0.2 at the top to 60 / 100 =
  // 0.6 at the bottom. At 100 texels a unit it measures 1.0 x 0.4, so its corners lie 0.5 and 0.2
  // from the centre.
  auto region = std::make_shared<Sprite>("region", sheet, glm::ivec4(50, 20, 100, 40), 100.0f);
  SpriteRenderer& tinted = MakeRenderer("tinted", region);
  tinted.SetColor({1.0f, 0.5f, 0.25f, 0.75f});

  Frame();

  ASSERT_EQ(device.LastFrameCommands().size(), 1u);
  const std::vector<Vertex>& vertices = device.LastFrameCommands()[0].vertices;
  ASSERT_EQ(vertices.size(), 4u);
  // Bottom-left corner takes the region's left and bottom; v = 0 is the texture's top row.
  EXPECT_EQ(vertices[0].uv, glm::vec2(0.25f, 0.6f));
  EXPECT_EQ(vertices[2].uv, glm::vec2(0.75f, 0.2f));
  EXPECT_EQ(vertices[0].position, glm::vec3(-0.5f, -0.2f, 0.0f));
  EXPECT_EQ(vertices[2].position, glm::vec3(0.5f, 0.2f, 0.0f));
  // The colour arrives as it was set, without its alpha of 0.75 multiplied in.
  EXPECT_EQ(vertices[1].color, glm::vec4(1.0f, 0.5f, 0.25f, 0.75f));
}

TEST_F(SceneRendererTest, DrawnSizeFollowsANewSpriteUnlessSetAgain) {
  SpriteRenderer& pattern = MakeRenderer("pattern", card);
  pattern.SetSize({20, 30});
  EXPECT_EQ(pattern.Size(), glm::vec2(20, 30));
  pattern.SetSprite(MakeSprite("wide", {560, 280}));
  // The new sprite replaces the size set by hand with its own: 560 / 280 = 2 by 280 / 280 = 1.
  EXPECT_EQ(pattern.Size(), glm::vec2(2, 1));
}

TEST_F(SceneRendererTest, DrawsTheSkyBeforeTheWorldAndTheOverlayAfterIt) {
  Camera& camera = MakeCamera();
  camera.SetBackgroundColor({0.1f, 0.2f, 0.3f, 1.0f});
  auto sky = std::make_shared<Material>(ShaderKind::SKY);
  sky->SetFloat(shader_property::ROTATION, 42.0f);
  camera.SetSkyMaterial(sky);
  MakeRenderer("card", card);
  RenderDevice* overlayDevice = nullptr;
  // The overlay draws straight to the device while the frame is still open, so its command lands
  // in the same list as the sky and the sprites.
  renderer.SetOverlayDraw([&overlayDevice](RenderDevice& target) {
    overlayDevice = &target;
    DrawCommand label;
    label.label = "overlay";
    target.Draw(label);
  });

  Frame();

  EXPECT_EQ(overlayDevice, &device);
  EXPECT_THAT(device.LastFrameLabels(), ElementsAre("sky", "card", "overlay"));
  const DrawCommand& skyCommand = device.LastFrameCommands().front();
  EXPECT_EQ(skyCommand.shader, ShaderKind::SKY);
  EXPECT_THAT(skyCommand.properties,
              ElementsAre(std::make_pair(std::string(shader_property::ROTATION), 42.0f)));
  // The background colour still clears the frame even though a sky is drawn over it.
  EXPECT_EQ(device.LastFrameClearColor(), (Color{0.1f, 0.2f, 0.3f, 1.0f}));
}

TEST_F(SceneRendererTest, WithoutAMainCameraDrawsOnlyTheOverlayAndSaysSoOnce) {
  // A renderer that would be visible, so an empty list can be put down to the missing camera.
  MakeRenderer("card", card);
  int overlays = 0;
  renderer.SetOverlayDraw([&overlays](RenderDevice&) { ++overlays; });

  Frame();
  Frame();

  EXPECT_TRUE(DrawnNames().empty());
  EXPECT_EQ(overlays, 2);
  // The fixture cleared the captured log, so the count starts from nothing; a matching line adds
  // 1, and two frames may add just one between them.
  int warnings = 0;
  for (const Log::Line& line : Log::Captured())
    warnings += line.text.find("No main camera") != std::string::npos;
  EXPECT_EQ(warnings, 1);
}

}  // namespace
}  // namespace engine
