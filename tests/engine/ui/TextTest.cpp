/*
 * Checks how Text becomes a texture and a quad on screen, using a headless device that counts the
 * textures made and keeps their pixels. Drawing rasterizes the text when needed, so the tests call
 * DrawnLabels after a change and then look at the draw command by its label. The raster holds
 * white glyphs, and colour and shadow are applied through the vertices, which is why they cost no
 * new texture.
 */
#include <algorithm>
#include <cmath>

#include "engine/render/HeadlessTexture.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextRasterizer.h"
#include "tests/engine/ui/FontFolder.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui {
namespace {

class TextTest : public UiFixture {
 protected:
  Text& MakeText(const std::string& name, glm::vec2 corner, glm::vec2 size, const std::string& value) {
    auto& text = Place(name, corner, size).AddComponent<Text>();
    text.SetFont(FontFolder::FONT);
    text.SetText(value);
    return text;
  }
  // Works after a draw, since the texture comes from the draw command. The cast to a reference
  // throws if the texture is of another kind.
  const HeadlessTexture& TextureOf(const std::string& label) {
    const DrawCommand* command = DrawnCommand(label);
    EXPECT_NE(command, nullptr);
    return dynamic_cast<const HeadlessTexture&>(*command->texture);
  }
  // The drawn quad's screen rectangle (the last one, which is the text above any shadow).
  Rect DrawnRect(const std::string& label) {
    const DrawCommand* command = DrawnCommand(label);
    EXPECT_NE(command, nullptr);
    std::vector<glm::vec3> corners;
    // A quad has four vertices, so the last four are the text's own even when a shadow's quad
    // comes before them.
    for (std::size_t i = command->vertices.size() - 4; i < command->vertices.size(); ++i) {
      corners.push_back(command->vertices[i].position);
    }
    return Rect::BoundsOf(corners);
  }

  FontFolder fonts;
};

TEST_F(TextTest, IsRasterizedAgainOnlyWhenWhatItLooksLikeChanges) {
  Text& score = MakeText("Score", {100, 100}, {400, 100}, "1250");
  DrawnLabels();
  DrawnLabels();
  EXPECT_EQ(device.TexturesCreated(), 1);

  score.SetColor({1.0f, 0.8f, 0.2f, 0.5f});  // a tint, not a new raster: fades cost nothing
  DrawnLabels();
  EXPECT_EQ(device.TexturesCreated(), 1);
  EXPECT_FLOAT_EQ(DrawnCommand("Score")->vertices[0].color.a, 0.5f);

  // Each change is drawn twice: the first draw must add exactly one texture and the second none.
  // The changes stay in force and add up from case to case.
  const struct {
    const char* what;
    std::function<void()> change;
  } changes[] = {
      {"text", [&] { score.SetText("1300"); }},
      {"size", [&] { score.SetFontSize(60.0f); }},
      {"scale",
       [&] {
         // Half the screen size halves the canvas scale, and the old raster would no longer match
         // the pixels.
         canvas->SetScreenSize({540, 1110});
       }},
      {"font", [&] { score.SetFont(FontFolder::BOLD_FONT); }},
  };
  int expected = 1;
  for (const auto& c : changes) {
    SCOPED_TRACE(c.what);
    c.change();
    DrawnLabels();
    DrawnLabels();
    EXPECT_EQ(device.TexturesCreated(), ++expected);
  }
}

TEST_F(TextTest, IsDrawnOneTexelPerScreenPixelAtEveryScale) {
  MakeText("Title", {100, 100}, {800, 200}, "Velmora");
  DrawnLabels();
  // The height is kept as a number because the draw at the new scale replaces the texture.
  const int fullHeight = TextureOf("Title").Height();

  canvas->SetScreenSize({540, 1110});
  DrawnLabels();
  const HeadlessTexture& half = TextureOf("Title");
  EXPECT_NEAR(half.Height(), fullHeight / 2.0, 2.0);
  const Rect drawn = DrawnRect("Title");
  // The quad is as large as its texture and starts on whole pixels, so each texel falls on one
  // screen pixel and the glyphs stay sharp.
  EXPECT_FLOAT_EQ(drawn.size.x, static_cast<float>(half.Width()));
  EXPECT_FLOAT_EQ(drawn.size.y, static_cast<float>(half.Height()));
  EXPECT_FLOAT_EQ(drawn.min.x, std::round(drawn.min.x));
  EXPECT_FLOAT_EQ(drawn.min.y, std::round(drawn.min.y));
}

TEST_F(TextTest, GlyphsAreWhiteWithStraightAlphaSoThatAnyColourTintsThem) {
  MakeText("Label", {100, 100}, {400, 100}, "Ag");
  DrawnLabels();
  const engine::Image& pixels = TextureOf("Label").Pixels();
  int covered = 0;
  // Pixels are four bytes in the order red, green, blue, alpha. Fully transparent ones are
  // skipped, and partly covered edges must still be pure white, with the coverage in alpha alone.
  for (std::size_t i = 0; i < pixels.rgba.size(); i += 4) {
    if (pixels.rgba[i + 3] == 0) continue;
    ++covered;
    ASSERT_EQ(pixels.rgba[i], 255);
    ASSERT_EQ(pixels.rgba[i + 1], 255);
    ASSERT_EQ(pixels.rgba[i + 2], 255);
  }
  // Without this an empty raster would pass, as the loop would have checked nothing.
  EXPECT_GT(covered, 50);
}

TEST_F(TextTest, AlignsItsBlockInsideItsRectangle) {
  const Rect area{{100, 100}, {600, 300}};
  const struct {
    HorizontalAlignment horizontal;
    VerticalAlignment vertical;
    bool atLeft, atRight, atBottom, atTop;
  } cases[] = {
      {HorizontalAlignment::LEFT, VerticalAlignment::TOP, true, false, false, true},
      {HorizontalAlignment::RIGHT, VerticalAlignment::BOTTOM, false, true, true, false},
      {HorizontalAlignment::CENTER, VerticalAlignment::MIDDLE, false, false, false, false},
  };
  Text& text = MakeText("Aligned", area.min, area.size, "Moves");
  for (const auto& c : cases) {
    text.SetAlignment(c.horizontal, c.vertical);
    DrawnLabels();
    const Rect drawn = DrawnRect("Aligned");
    // The flags are compared in both directions: a block has to touch the edges it is aligned to,
    // within a pixel, and must stay clear of the others.
    EXPECT_EQ(std::abs(drawn.min.x - area.min.x) <= 1.0f, c.atLeft);
    EXPECT_EQ(std::abs(drawn.Max().x - area.Max().x) <= 1.0f, c.atRight);
    EXPECT_EQ(std::abs(drawn.min.y - area.min.y) <= 1.0f, c.atBottom);
    EXPECT_EQ(std::abs(drawn.Max().y - area.Max().y) <= 1.0f, c.atTop);
    if (c.horizontal == HorizontalAlignment::CENTER) {
      EXPECT_NEAR(drawn.Center().x, area.Center().x, 1.0f);
      EXPECT_NEAR(drawn.Center().y, area.Center().y, 1.0f);
    }
  }
}

TEST_F(TextTest, WrapsAtTheWidthOfItsRectangle) {
  const std::string sentence = "Drag a card onto a pile of the other colour, one rank higher";
  // The box is 400 wide and wrapping is off at first, so the sentence gives the height of a single
  // line and is shown to be too wide.
  Text& text = MakeText("Hint", {100, 100}, {400, 600}, sentence);
  DrawnLabels();
  const int oneLine = TextureOf("Hint").Height();
  EXPECT_GT(TextureOf("Hint").Width(), 400);

  text.SetWrap(true);
  DrawnLabels();
  EXPECT_LE(TextureOf("Hint").Width(), 400);
  // At least three lines' height proves that the words moved to new lines and were not simply cut
  // off at 400.
  EXPECT_GE(TextureOf("Hint").Height(), 3 * oneLine);
}

TEST_F(TextTest, AShadowIsTheSameRasterDrawnBeneath) {
  Text& text = MakeText("Banner", {100, 100}, {600, 200}, "You win");
  text.SetColor({1, 1, 1, 0.5f});
  text.SetShadow(Text::Shadow{{4, -4}, {0, 0, 0, 0.8f}});
  DrawnLabels();
  EXPECT_EQ(device.TexturesCreated(), 1);
  const DrawCommand& command = *DrawnCommand("Banner");
  // Two quads share one texture: vertices 0 to 3 are the shadow, drawn first and so beneath, and 4
  // to 7 the text.
  ASSERT_EQ(command.vertices.size(), 8u);
  EXPECT_FLOAT_EQ(command.vertices[0].position.x - command.vertices[4].position.x, 4.0f);
  EXPECT_FLOAT_EQ(command.vertices[0].position.y - command.vertices[4].position.y, -4.0f);
  // The shadow's alpha is multiplied by the text's: 0.8 * 0.5 = 0.4.
  EXPECT_FLOAT_EQ(command.vertices[0].color.a, 0.4f);  // the shadow fades with the text
}

TEST_F(TextTest, AMissingFontLogsOnceAndDrawsNothing) {
  Text& text = MakeText("Broken", {100, 100}, {400, 100}, "Hello");
  text.SetFont("Fonts/NoSuchFont");
  MakeText("Fine", {100, 300}, {400, 100}, "Hello");
  // Three frames are drawn to show that the failed load is not logged again each time, and that a
  // text with a good font is still drawn beside the broken one.
  for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(DrawnLabels(), std::vector<std::string>{"Fine"});
  const auto& lines = Log::Captured();
  EXPECT_EQ(
      std::count_if(lines.begin(), lines.end(),
                    [](const Log::Line& line) { return line.text.find("NoSuchFont") != std::string::npos; }),
      1);
  EXPECT_EQ(text.MeasureLine("Hello"), glm::vec2(0.0f));
}

// 400 wide letters at size 100 would need far more than MAX_SIDE, so the raster must come out at
// exactly that width.
TEST_F(TextTest, AnOverlongTextIsCutToATextureEveryDeviceCanMake) {
  Text& text = MakeText("Pasted", {0, 0}, {1080, 200}, std::string(400, 'W'));
  text.SetFontSize(100.0f);
  DrawnLabels();
  EXPECT_EQ(TextureOf("Pasted").Width(), TextRasterizer::MAX_SIDE);
}

// No texture is made either, so an empty text never asks the device for one without pixels.
TEST_F(TextTest, EmptyTextDrawsNothing) {
  MakeText("Empty", {100, 100}, {400, 100}, "");
  EXPECT_TRUE(DrawnLabels().empty());
  EXPECT_EQ(device.TexturesCreated(), 0);
}

}  // namespace
}  // namespace engine::ui
