#include "tools/assetgen/art/FaceLayout.h"

#include "tools/assetgen/art/CardMetrics.h"
#include "tools/assetgen/art/TextPainter.h"

namespace assetgen {

FaceLayout FaceLayout::For(const FaceStyle& style) {
  constexpr double W = CARD_WIDTH;
  constexpr double H = CARD_HEIGHT;
  FaceLayout layout{};
  const double margin = 0.036 * W;
  layout.rankTop = 0.028 * H;
  layout.rankCapHeight = style.rankCapHeight * H;

  const double column = 0.86 * layout.rankCapHeight;
  layout.indexCentreX = margin + column / 2;
  layout.rankMaxWidth = 1.1 * column;
  const double indexRight = layout.indexCentreX + layout.rankMaxWidth / 2;
  layout.indexSuitHeight = 0.44 * layout.rankCapHeight;
  layout.indexSuitCentreY = layout.rankTop +
                            layout.rankCapHeight * (1 + TextPainter::DESCENT_ALLOWANCE + 0.1) +
                            layout.indexSuitHeight / 2;

  // The corner suit sits beside the rank, inside the band that stays visible in a fanned pile.
  layout.cornerSuitHeight = 0.6 * layout.rankCapHeight;
  layout.cornerSuitCentreX = W - margin - 0.55 * layout.cornerSuitHeight;
  layout.cornerSuitCentreY = layout.rankTop + layout.rankCapHeight / 2;

  layout.pipHeight = style.pipHeight * H;
  const double pipHalfWidth = 0.52 * layout.pipHeight;  // the widest pip, the heart, is 1.04 heights across
  layout.pipLeftX = indexRight + 0.025 * W + pipHalfWidth;
  layout.pipRightX = W - layout.pipLeftX;
  layout.pipTopY = 0.19 * H;
  layout.pipBottomY = H - layout.pipTopY;

  const double panelX = indexRight + 0.02 * W;
  const double panelY = layout.rankTop;
  layout.courtPanel = {panelX, panelY, W - 2 * panelX, H - 2 * panelY};
  return layout;
}

}  // namespace assetgen
