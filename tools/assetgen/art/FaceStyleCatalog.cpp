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
  FaceStyle style;
  style.name = "VINTAGE";
  style.indexFont = FontId::SERIF_BOLD;
  style.indexGlyphSpacing = 0.05;
  style.paperTop = Color::FromHex(0xf6ecd4);
  style.paperBottom = Color::FromHex(0xecdcb9);
  style.border = Color::FromHex(0x9b8563);
  style.paper = PaperFinish::AGED;
  style.blackInk = Color::FromHex(0x2c2622);
  style.redInk = Color::FromHex(0x9e3128);
  style.gold = Color::FromHex(0xb98f3e);
  style.secondary = Color::FromHex(0x2f4457);
  style.skin = Color::FromHex(0xeed3b1);
  style.courtPanel = Color::FromHex(0xf0e2c2);
  return style;
}

FaceStyle Bold() {
  FaceStyle style;
  style.name = "BOLD";
  style.rankCapHeight = 0.19;
  style.indexWeight = 3.5;
  style.indexGlyphSpacing = 0.05;
  style.pipHeight = 0.1;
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
