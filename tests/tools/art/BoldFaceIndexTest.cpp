#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/art/CardFacePainter.h"
#include "tools/assetgen/art/CardMetrics.h"
#include "tools/assetgen/art/FaceStyleCatalog.h"
#include "tools/assetgen/art/FontLibrary.h"
#include "tools/assetgen/art/Rank.h"

namespace assetgen {
namespace {

constexpr int W = CARD_WIDTH;
constexpr int H = CARD_HEIGHT;
// Far enough in from the edge to leave the border lines and the transparent corners out.
constexpr int EDGE = 6;

struct Span {
  int first;
  int last;
  int Length() const { return last - first + 1; }
};

// The spans of indices at which `hasInk` holds, in order.
template <typename Probe>
std::vector<Span> Runs(int from, int to, Probe hasInk) {
  std::vector<Span> runs;
  for (int i = from; i < to; ++i) {
    if (!hasInk(i)) continue;
    if (!runs.empty() && runs.back().last == i - 1) {
      runs.back().last = i;
    } else {
      runs.push_back({i, i});
    }
  }
  return runs;
}

// One face painted the way the generator paints it, read back pixel by pixel. Ink is a fully covered
// pixel darker than mid-grey: the red and the black inks are, the paper and the grey border are not.
class PaintedFace {
 public:
  PaintedFace(const FaceStyle& style, const FontLibrary& fonts, Suit suit, int rank) : canvas_(W, H) {
    CardFacePainter(style, fonts).Paint(canvas_.Context(), suit, rank);
    cairo_surface_flush(canvas_.Surface());
  }

  bool IsInk(int x, int y) const {
    const unsigned char* row = cairo_image_surface_get_data(canvas_.Surface()) +
                               y * cairo_image_surface_get_stride(canvas_.Surface());
    std::uint32_t pixel = 0;
    std::copy_n(row + 4 * x, 4, reinterpret_cast<unsigned char*>(&pixel));
    if ((pixel >> 24) != 0xff) return false;
    const double luminance =
        (0.2126 * ((pixel >> 16) & 0xff) + 0.7152 * ((pixel >> 8) & 0xff) + 0.0722 * (pixel & 0xff)) / 255;
    return luminance < 0.5;
  }

  std::vector<Span> InkRows(int left, int right) const {
    return Runs(EDGE, H - EDGE, [&](int y) {
      for (int x = left; x <= right; ++x) {
        if (IsInk(x, y)) return true;
      }
      return false;
    });
  }

  std::vector<Span> InkColumns(const Span& rows) const {
    return Runs(EDGE, W - EDGE, [&](int x) {
      for (int y = rows.first; y <= rows.last; ++y) {
        if (IsInk(x, y)) return true;
      }
      return false;
    });
  }

 private:
  Canvas canvas_;
};

FaceStyle StyleNamed(const std::string& name) {
  for (const FaceStyle& style : FaceStyleCatalog::All()) {
    if (style.name == name) return style;
  }
  ADD_FAILURE() << "no face style " << name;
  return {};
}

// The ink columns of the index split at their widest gap: the rank left of it, the suit right of it.
struct IndexParts {
  Span rankColumns;
  Span suitColumns;
  int gap;
};

std::optional<IndexParts> SplitAtWidestGap(const std::vector<Span>& columns) {
  if (columns.size() < 2) return std::nullopt;
  std::size_t widest = 1;
  for (std::size_t i = 1; i < columns.size(); ++i) {
    if (columns[i].first - columns[i - 1].last > columns[widest].first - columns[widest - 1].last) widest = i;
  }
  return IndexParts{{columns.front().first, columns[widest - 1].last},
                    {columns[widest].first, columns.back().last},
                    columns[widest].first - columns[widest - 1].last - 1};
}

// The big-index style exists for players who read cards from a fanned pile, where only the top 30% of
// each card shows: every face must carry its whole index in that band, a quarter of the card tall, the
// rank (two digits for the 10) well clear of the suit beside it and of the body below.
class BoldFaceIndexTest : public testing::Test {
 protected:
  static constexpr int BAND = static_cast<int>(0.3 * H);       // rows [0, BAND) show in a fanned pile
  static constexpr int QUARTER = (H + 3) / 4;                  // 147 of 588
  static constexpr int CLEAR_GAP = static_cast<int>(0.1 * W);  // between rank and suit

  FontLibrary fonts_;
  FaceStyle style_ = StyleNamed("BOLD");
};

TEST_F(BoldFaceIndexTest, RankAndSuitAreAQuarterOfTheCardTallInsideTheFannedBand) {
  for (const Suit suit : ALL_SUITS) {
    for (int rank = ACE; rank <= KING; ++rank) {
      SCOPED_TRACE(std::string(FileName(suit)) + " " + IndexLabel(rank));
      const PaintedFace face(style_, fonts_, suit, rank);
      const std::vector<Span> rows = face.InkRows(EDGE, W - EDGE - 1);
      ASSERT_GE(rows.size(), 2u) << "an index and a body below it";
      const Span index = rows[0];
      EXPECT_LT(index.last, BAND) << "the index runs out of the band";
      EXPECT_GE(rows[1].first, BAND) << "the body reaches into the band";

      const std::optional<IndexParts> parts = SplitAtWidestGap(face.InkColumns(index));
      ASSERT_TRUE(parts.has_value()) << "rank and suit must stand apart";
      EXPECT_GE(parts->gap, CLEAR_GAP) << "rank and suit crowd each other";
      EXPECT_LT(parts->rankColumns.last, W / 2) << "the rank stands at the top left";
      EXPECT_GE(parts->suitColumns.first, W / 2) << "the suit stands at the top right";

      const std::vector<Span> rankRows = face.InkRows(parts->rankColumns.first, parts->rankColumns.last);
      ASSERT_FALSE(rankRows.empty());
      EXPECT_GE(rankRows[0].Length(), QUARTER) << "the rank is too small";
      EXPECT_LT(rankRows[0].last, BAND);
      const std::vector<Span> suitRows = face.InkRows(parts->suitColumns.first, parts->suitColumns.last);
      ASSERT_FALSE(suitRows.empty());
      EXPECT_GE(suitRows[0].Length(), QUARTER * 2 / 3) << "the suit is too small to read from afar";
      EXPECT_LT(suitRows[0].last, BAND);
    }
  }
}

}  // namespace
}  // namespace assetgen
