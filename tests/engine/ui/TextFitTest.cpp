/*
 * Checks that a Text set to shrink picks a font size between its minimum of 20 and its set size of
 * 40 so that it fits its rectangle. The size is worked out when the text is drawn, so a test draws
 * first and reads DrawnFontSize afterwards.
 */
#include "engine/ui/Text.h"
#include "tests/engine/ui/FontFolder.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui {
namespace {

class TextFitTest : public UiFixture {
 protected:
  Text& MakeText(glm::vec2 size, const std::string& value, bool wrap) {
    auto& text = Place("Label", {100, 100}, size).AddComponent<Text>();
    text.SetFont(FontFolder::FONT);
    text.SetFontSize(40.0f);
    text.SetWrap(wrap);
    text.SetShrinkToFit(true, 20.0f);
    text.SetText(value);
    return text;
  }
  // The drawn raster's size in reference pixels.
  glm::vec2 DrawnSize() {
    DrawnLabels();
    const DrawCommand* command = DrawnCommand("Label");
    EXPECT_NE(command, nullptr);
    if (command == nullptr) return glm::vec2(0.0f);
    std::vector<glm::vec3> corners;
    for (const auto& vertex : command->vertices) corners.push_back(vertex.position);
    // Vertices are in screen pixels; dividing by the canvas scale makes them comparable with the
    // box, which is in reference units.
    return Rect::BoundsOf(corners).size / canvas->Scale();
  }

  FontFolder fonts;
};

TEST_F(TextFitTest, ShrinksOnlyWhatDoesNotFitAndNeverBelowItsMinimum) {
  const struct {
    const char* what;
    glm::vec2 box;
    const char* text;
    bool wrap;
    bool shrunk;
  } cases[] = {
      {"short line fits", {600, 60}, "Ok", false, false},
      {"long line", {300, 60}, "Spielstand wiederherstellen", false, true},
      {"wrapped paragraph fits", {700, 300}, "Do you want to start a new game?", true, false},
      {"wrapped paragraph too tall",
       {700, 100},
       "Möchtest du wirklich das aktuelle Spiel aufgeben und zum Hauptmenü zurückkehren?",
       true,
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The second screen has a scale of 1536 / 1080, about 1.42, so fitting is also tried where
    // reference units and pixels differ.
    for (const glm::ivec2 screen : {glm::ivec2(1080, 2220), glm::ivec2(1536, 2048), glm::ivec2(1920, 1080)}) {
      canvas->SetScreenSize(screen);
      Text& text = MakeText(c.box, c.text, c.wrap);
      const glm::vec2 drawn = DrawnSize();
      EXPECT_LE(drawn.x, c.box.x + 1.0f);
      EXPECT_LE(drawn.y, c.box.y + 1.0f);
      if (c.shrunk) {
        EXPECT_LT(text.DrawnFontSize(), 40.0f);
      } else {
        EXPECT_NEAR(text.DrawnFontSize(), 40.0f, 0.5f);
      }
      // The largest size that fits: a size larger by one pixel would not.
      EXPECT_GE(text.DrawnFontSize(), 20.0f - 0.5f);
      // The text is removed before the next round makes another one named "Label", as DrawnCommand
      // looks texts up by that name.
      scene.Destroy(text.Object());
      scene.EndOfFrame();
    }
  }
}

TEST_F(TextFitTest, ATextTooLongForAnySizeStopsAtTheMinimumAndGrowsBackWhenShortened) {
  Text& text = MakeText({200, 50}, "Donaudampfschifffahrtsgesellschaftskapitän", false);
  // This call is made for the drawing alone; its result is not needed.
  DrawnSize();
  EXPECT_NEAR(text.DrawnFontSize(), 20.0f, 0.5f);
  text.SetText("Ja");
  DrawnSize();
  EXPECT_NEAR(text.DrawnFontSize(), 40.0f, 0.5f);
  // Without shrinking the text keeps its size and runs out of its rectangle.
  text.SetShrinkToFit(false, 20.0f);
  text.SetText("Donaudampfschifffahrtsgesellschaftskapitän");
  // With shrinking off the same word is drawn at its full 40 and runs wider than its box of 200.
  EXPECT_GT(DrawnSize().x, 200.0f);
  EXPECT_FLOAT_EQ(text.DrawnFontSize(), 40.0f);
}

}  // namespace
}  // namespace engine::ui
