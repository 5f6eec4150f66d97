#pragma once

#include "tools/assetgen/art/FaceStyle.h"

namespace assetgen {

struct Rectangle {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

// Where the parts of a face go, in pixels. Everything follows from the style's index size: the
// index must stay readable in the band of a card that a fanned pile leaves showing, and the pips and
// court panel keep clear of it.
struct FaceLayout {
  // The top of a card that a fanned pile leaves showing, in card heights.
  static constexpr double FANNED_BAND = 0.3;

  double rankTop;
  double rankCapHeight;
  double rankDescentAllowance;  // in cap heights
  double indexCentreX;
  double rankMaxWidth;
  double indexSuitHeight;  // 0 when no suit stands under the rank
  double indexSuitCentreY;
  double cornerSuitHeight;
  double cornerSuitCentreX;
  double cornerSuitCentreY;
  Rectangle indexFrame;  // round the rank and its suit, where the style frames them

  double pipHeight;
  double pipLeftX;
  double pipRightX;
  double pipTopY;
  double pipBottomY;
  bool turnLowerPips;

  double aceCentreY;

  Rectangle courtPanel;
  double courtFigureShare;  // of the panel's width that the figure spans

  static FaceLayout For(const FaceStyle& style);

 private:
  static FaceLayout Corners(const FaceStyle& style);
  static FaceLayout Headline(const FaceStyle& style);
};

}  // namespace assetgen
