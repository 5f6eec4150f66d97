#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "tools/assetgen/AssetError.h"
#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/art/FontLibrary.h"
#include "tools/assetgen/art/LogoPainter.h"

namespace assetgen {
namespace {

constexpr int W = LogoPainter::WIDTH;
constexpr int H = LogoPainter::HEIGHT;

// The columns holding ink within a band of rows, painted the way the generator paints a logo.
struct InkSpan {
  int first = W;
  int last = -1;
};

class PaintedLogo {
 public:
  PaintedLogo(const FontLibrary& fonts, const std::string& word) : canvas_(W, H) {
    LogoPainter::Paint(canvas_.Context(), fonts, word);
    cairo_surface_flush(canvas_.Surface());
  }

  std::uint32_t Alpha(int x, int y) const {
    std::uint32_t pixel = 0;
    std::memcpy(&pixel,
                cairo_image_surface_get_data(canvas_.Surface()) +
                    y * cairo_image_surface_get_stride(canvas_.Surface()) + 4 * x,
                sizeof pixel);
    return pixel >> 24;
  }

  // Solid ink only, so the soft shadow's fringe does not count as lettering.
  InkSpan SolidColumns(int top, int bottom) const {
    InkSpan span;
    for (int y = top; y < bottom; ++y) {
      for (int x = 0; x < W; ++x) {
        if (Alpha(x, y) < 0xf0) continue;
        span.first = std::min(span.first, x);
        span.last = std::max(span.last, x);
      }
    }
    return span;
  }

  bool InkOnTheEdge() const {
    for (int x = 0; x < W; ++x) {
      if (Alpha(x, 0) != 0 || Alpha(x, H - 1) != 0) return true;
    }
    for (int y = 0; y < H; ++y) {
      if (Alpha(0, y) != 0 || Alpha(W - 1, y) != 0) return true;
    }
    return false;
  }

 private:
  Canvas canvas_;
};

// Rows of the word under the rule, and the width the rule spans.
constexpr int WORD_TOP = 280;
constexpr int RULE_LEFT = W / 2 - 380;
constexpr int RULE_RIGHT = W / 2 + 380;

// Words of every script and shape the logo has to carry: accents above capitals, a comma below, Greek and
// Cyrillic, one word of two letters and one far longer than any language's.
TEST(LogoPainterTest, EveryWordStaysCentredUnderTheRuleAndInsideThePicture) {
  const FontLibrary fonts;
  const struct {
    const char* word;
    bool narrowed;
  } cases[] = {
      {"SOLITAIRE", false},
      {"PACIÊNCIA", false},
      {"PASIENȚĂ", false},
      {"ΠΑΣΙΕΝΤΣΑ", false},
      {"ПАСЬЯНС", false},
      {"OK", false},
      {"SOLITAIRE SOLITAIRE SOLITAIRE", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    const PaintedLogo logo(fonts, c.word);
    EXPECT_FALSE(logo.InkOnTheEdge());
    const InkSpan word = logo.SolidColumns(WORD_TOP, H);
    ASSERT_LE(word.first, word.last) << "no word under the rule";
    EXPECT_GE(word.first, RULE_LEFT);
    EXPECT_LE(word.last, RULE_RIGHT);
    EXPECT_NEAR((word.first + word.last) / 2.0, W / 2.0, 3) << "the word is off centre";
    if (c.narrowed) {
      EXPECT_GT(word.last - word.first, RULE_RIGHT - RULE_LEFT - 80) << "narrowed too far";
    }
  }
}

TEST(LogoPainterTest, AWordWithoutLettersStopsGeneration) {
  const FontLibrary fonts;
  for (const char* word : {"", "   "}) {
    SCOPED_TRACE(std::string("\"") + word + "\"");
    Canvas canvas(W, H);
    EXPECT_THROW(LogoPainter::Paint(canvas.Context(), fonts, word), AssetError);
  }
}

}  // namespace
}  // namespace assetgen
