#include "tools/assetgen/art/FaceLayout.h"

#include "tools/assetgen/art/CardMetrics.h"
#include "tools/assetgen/art/TextPainter.h"

namespace assetgen {

namespace {

constexpr double W = CARD_WIDTH;
constexpr double H = CARD_HEIGHT;

}  // namespace

FaceLayout FaceLayout::For(const FaceStyle& style) {
  return style.indexArrangement == IndexArrangement::HEADLINE ? Headline(style) : Corners(style);
}

FaceLayout FaceLayout::Corners(const FaceStyle& style) {
  FaceLayout layout{};
  // A frame needs room of its own between the card's edge and the letters.
  const double framePad = style.indexFrame == IndexFrame::NONE ? 0 : 0.018 * W;
  const double margin = 0.036 * W + framePad;
  layout.rankTop = 0.028 * H + framePad;
  layout.rankCapHeight = style.rankCapHeight * H;
  layout.rankDescentAllowance = TextPainter::DESCENT_ALLOWANCE;

  const double column = 0.86 * layout.rankCapHeight;
  layout.indexCentreX = margin + column / 2;
  layout.rankMaxWidth = 1.1 * column;
  const double indexRight = layout.indexCentreX + layout.rankMaxWidth / 2;
  layout.indexSuitHeight = 0.44 * layout.rankCapHeight;
  layout.indexSuitCentreY = layout.rankTop +
                            layout.rankCapHeight * (1 + TextPainter::DESCENT_ALLOWANCE + 0.1) +
                            layout.indexSuitHeight / 2;
  const double indexBottom = layout.indexSuitCentreY + layout.indexSuitHeight / 2;
  layout.indexFrame = {margin - framePad, layout.rankTop - framePad, indexRight - margin + 2 * framePad,
                       indexBottom - layout.rankTop + 2 * framePad};

  // The corner suit sits beside the rank, inside the band that stays visible in a fanned pile.
  layout.cornerSuitHeight = 0.6 * layout.rankCapHeight;
  layout.cornerSuitCentreX = W - margin - 0.55 * layout.cornerSuitHeight;
  layout.cornerSuitCentreY = layout.rankTop + layout.rankCapHeight / 2;

  layout.pipHeight = style.pipHeight * H;
  const double pipHalfWidth = 0.52 * layout.pipHeight;  // the widest pip, the heart, is 1.04 heights across
  layout.pipLeftX = indexRight + framePad + 0.025 * W + pipHalfWidth;
  layout.pipRightX = W - layout.pipLeftX;
  layout.pipTopY = 0.19 * H;
  layout.pipBottomY = H - layout.pipTopY;
  layout.turnLowerPips = true;
  layout.aceCentreY = H / 2;

  const double panelX = indexRight + framePad + 0.02 * W;
  const double panelY = layout.rankTop - framePad;
  layout.courtPanel = {panelX, panelY, W - 2 * panelX, H - 2 * panelY};
  layout.courtFigureShare = 1;
  return layout;
}

FaceLayout FaceLayout::Headline(const FaceStyle& style) {
  FaceLayout layout{};
  const double margin = 0.036 * W;
  layout.rankTop = 0.022 * H;
  layout.rankCapHeight = style.rankCapHeight * H;
  // The tail of a Q or a J may reach down to the band's edge, no further: a label with a longer one is
  // set smaller.
  const double bandBottom = (FANNED_BAND - 0.005) * H;
  layout.rankDescentAllowance = (bandBottom - layout.rankTop - layout.rankCapHeight) / layout.rankCapHeight;

  // A column wide enough for "10" at full size, so that every rank is the same height.
  layout.rankMaxWidth = 1.3 * layout.rankCapHeight;
  layout.indexCentreX = margin + layout.rankMaxWidth / 2;
  layout.indexSuitHeight = 0;
  layout.indexSuitCentreY = 0;

  layout.cornerSuitHeight = 0.8 * layout.rankCapHeight;
  layout.cornerSuitCentreX = W - margin - 0.55 * layout.cornerSuitHeight;
  layout.cornerSuitCentreY = layout.rankTop + layout.rankCapHeight / 2;

  // The body fills the card below the band; with the index at the top only, every pip stands upright.
  const double bodyTop = bandBottom + 0.02 * H;
  const double bodyBottom = H - 0.03 * H;
  layout.pipHeight = style.pipHeight * H;
  layout.pipLeftX = 0.28 * W;
  layout.pipRightX = W - layout.pipLeftX;
  layout.pipTopY = bodyTop + layout.pipHeight / 2;
  layout.pipBottomY = bodyBottom - layout.pipHeight / 2;
  layout.turnLowerPips = false;
  layout.aceCentreY = (bodyTop + bodyBottom) / 2;

  const double panelX = 0.21 * W;
  layout.courtPanel = {panelX, bodyTop, W - 2 * panelX, bodyBottom - bodyTop};
  layout.courtFigureShare = 0.74;
  return layout;
}

}  // namespace assetgen
