#include "tools/assetgen/art/FaceStyleCatalog.h"

namespace assetgen {

namespace {

FaceStyle Classic() {
  FaceStyle style;
  style.name = "CLASSIC";
  style.indexFont = FontId::SANS_BOLD;
  style.paperTop = Color::FromHex(0xfffefa);
  style.paperBottom = Color::FromHex(0xf5f2ea);
  style.border = Color::FromHex(0xb9b3a6);
  style.blackInk = Color::FromHex(0x1b1b1f);
  style.redInk = Color::FromHex(0xc8102e);
  style.gold = Color::FromHex(0xd8a93b);
  style.secondary = Color::FromHex(0x1f2f63);
  style.skin = Color::FromHex(0xf6dcc3);
  style.courtPanel = Color::FromHex(0xf8f1e1);
  return style;
}

FaceStyle Vintage() {
  // An old engraved deck: sepia and faded brick inks on toned, foxed stock, the index in a framed
  // label and the court cut in lines rather than painted.
  FaceStyle style;
  style.name = "VINTAGE";
  style.indexFont = FontId::SERIF_BOLD;
  style.indexFrame = IndexFrame::CARTOUCHE;
  style.rankCapHeight = 0.15;
  style.indexGlyphSpacing = 0.04;
  style.paperTop = Color::FromHex(0xf4e7c9);
  style.paperBottom = Color::FromHex(0xe6d2a8);
  style.border = Color::FromHex(0x8f7451);
  style.paper = PaperFinish::AGED;
  style.blackInk = Color::FromHex(0x3a2a1d);
  style.redInk = Color::FromHex(0xa23f2a);
  style.gold = Color::FromHex(0xb08a43);
  style.secondary = Color::FromHex(0x46575a);
  style.skin = Color::FromHex(0xf1dec2);
  style.courtPanel = Color::FromHex(0xf2e5c6);
  style.courtPattern = CourtPattern::ENGRAVED;
  return style;
}

FaceStyle Bold() {
  // Big-index faces for small screens and tired eyes: the rank a quarter of the card tall beside an
  // equally big suit, both inside the band a fanned pile leaves showing.
  FaceStyle style;
  style.name = "BOLD";
  style.indexArrangement = IndexArrangement::HEADLINE;
  style.rankCapHeight = 0.255;
  style.indexWeight = 4;
  style.indexGlyphSpacing = 0.06;
  style.pipHeight = 0.12;
  style.paperTop = Color::FromHex(0xffffff);
  style.paperBottom = Color::FromHex(0xf6f6f6);
  style.border = Color::FromHex(0xa9a9a9);
  style.blackInk = Color::FromHex(0x111114);
  style.redInk = Color::FromHex(0xd3102b);
  style.gold = Color::FromHex(0xe8ad2c);
  style.secondary = Color::FromHex(0x16235a);
  style.skin = Color::FromHex(0xf7d9bf);
  style.courtPanel = Color::FromHex(0xfbf6ea);
  return style;
}

FaceStyle Zembra() {
  FaceStyle style;
  style.name = "ZEMBRA";
  style.indexFont = FontId::SANS_DISPLAY_BOLD;
  style.paperTop = Color::FromHex(0xffffff);
  style.paperBottom = Color::FromHex(0xfafafa);
  style.border = Color::FromHex(0x111111);
  style.borderWidth = 4;
  style.blackInk = Color::FromHex(0x111111);
  style.redInk = Color::FromHex(0xd7182a);
  style.gold = Color::FromHex(0xffffff);
  style.secondary = Color::FromHex(0x3a3a3a);
  style.skin = Color::FromHex(0xf2f2f2);
  style.courtPanel = Color::FromHex(0xffffff);
  style.courtPattern = CourtPattern::ZEBRA;
  return style;
}

}  // namespace

std::vector<FaceStyle> FaceStyleCatalog::All() { return {Classic(), Vintage(), Bold(), Zembra()}; }

}  // namespace assetgen
