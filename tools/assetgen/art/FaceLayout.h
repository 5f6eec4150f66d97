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
// index must stay readable in the band of a card that a fanned pile leaves showing (its top 22%), and
// the pips and court panel keep clear of the index column on both ends.
struct FaceLayout {
  double rankTop;
  double rankCapHeight;
  double indexCentreX;
  double rankMaxWidth;
  double indexSuitHeight;
  double indexSuitCentreY;
  double cornerSuitHeight;
  double cornerSuitCentreX;
  double cornerSuitCentreY;

  double pipHeight;
  double pipLeftX;
  double pipRightX;
  double pipTopY;
  double pipBottomY;

  Rectangle courtPanel;

  static FaceLayout For(const FaceStyle& style);
};

}  // namespace assetgen
