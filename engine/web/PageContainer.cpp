/*
 * Answers the litehtml layout engine's callbacks: measures and draws text, reads pictures and
 * style sheets from one folder, and turns backgrounds, borders and list markers into PagePainter
 * calls. Handles pass through the engine as integers: a font handle is the address of a PageFont
 * kept in `fonts_`, a drawing handle that of a PagePainter. Layout asks for fonts, widths, picture
 * sizes and the client rectangle, so the client size has to be set before it; drawing then uses
 * the same fonts and cached pictures. Missing pictures and unknown elements are gathered along the
 * way, and an unreadable style sheet is logged while the page goes on.
 */
#include "engine/web/PageContainer.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include <SDL_surface.h>

#include "engine/core/Log.h"
#include "engine/render/PngFile.h"
#include "engine/ui/Utf8.h"
#include "engine/web/PagePainter.h"

namespace engine::web {

namespace {

// The handle must be the address of a live PagePainter: it is dereferenced with no check for zero.
PagePainter& PainterOf(litehtml::uint_ptr hdc) { return *reinterpret_cast<PagePainter*>(hdc); }
// A zero handle becomes a null pointer, which the text callbacks test for.
PageFont* FontOf(litehtml::uint_ptr font) { return reinterpret_cast<PageFont*>(font); }

PageColor ColorOf(const litehtml::web_color& color) {
  return {color.red, color.green, color.blue, color.alpha};
}
PageBox BoxOf(const litehtml::position& pos) { return {pos.x, pos.y, pos.width, pos.height}; }

// Corners are circular here: the horizontal radius is taken for both directions.
CornerRadii RadiiOf(const litehtml::border_radiuses& radius) {
  return {static_cast<float>(radius.top_left_x), static_cast<float>(radius.top_right_x),
          static_cast<float>(radius.bottom_right_x), static_cast<float>(radius.bottom_left_x)};
}

// Empty text counts as blank too.
bool IsBlank(const char* text) {
  for (const char* c = text; *c != '\0'; ++c) {
    if (!std::isspace(static_cast<unsigned char>(*c))) return false;
  }
  return true;
}

// A width alone is not enough: a side styled none or hidden leaves no mark.
bool Draws(const litehtml::border& side) {
  return side.width > 0 && side.style != litehtml::border_style_none &&
         side.style != litehtml::border_style_hidden;
}

bool SameSide(const litehtml::border& a, const litehtml::border& b) {
  return a.width == b.width && a.style == b.style && a.color.red == b.color.red &&
         a.color.green == b.color.green && a.color.blue == b.color.blue && a.color.alpha == b.color.alpha;
}

// An empty file gives an empty string; nullopt means that it could not be opened.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

// Names are in lower case, so a tag must be lowered before it is looked up. The set decides only
// what is reported as unknown, not what gets laid out.
const std::set<std::string>& PageContainer::KnownElements() {
  static const std::set<std::string> known = {
      "html",       "head",       "title",   "meta",    "link",  "style", "body", "main", "header",
      "footer",     "nav",        "section", "article", "aside", "div",   "p",    "span", "a",
      "b",          "strong",     "em",      "i",       "small", "sub",   "sup",  "br",   "hr",
      "h1",         "h2",         "h3",      "h4",      "ul",    "ol",    "li",   "dl",   "dt",
      "dd",         "table",      "thead",   "tbody",   "tr",    "th",    "td",   "img",  "figure",
      "figcaption", "blockquote", "code",    "kbd",     "abbr"};
  return known;
}

// Feeds both the client rectangle and the media features. It lays nothing out itself, so a page
// already laid out keeps its old width until the next layout.
void PageContainer::SetClientSize(int width, int height) {
  clientWidth_ = width;
  clientHeight_ = height;
}

// The container owns the font and the engine gets its address, which holds until delete_font.
// Weights from 600 up take the bold cut.
litehtml::uint_ptr PageContainer::create_font(const litehtml::tchar_t* faceName, int size, int weight,
                                              litehtml::font_style /*italic*/, unsigned int decoration,
                                              litehtml::font_metrics* fm) {
  // No italic cut is bundled: emphasis falls back to the upright cut, which our style sheets allow for.
  auto font = std::make_unique<PageFont>(faceName != nullptr ? faceName : "", size, weight >= 600,
                                         (decoration & litehtml::font_decoration_underline) != 0,
                                         (decoration & litehtml::font_decoration_linethrough) != 0);
  if (fm != nullptr) {
    fm->ascent = font->Ascent();
    fm->descent = font->Descent();
    fm->height = font->Height();
    fm->x_height = font->XHeight();
    // Spaces must reach draw_text when a line runs under or through the words, or the line would
    // break at every gap.
    fm->draw_spaces = font->Underline() || font->LineThrough();
  }
  fonts_.push_back(std::move(font));
  return reinterpret_cast<litehtml::uint_ptr>(fonts_.back().get());
}

// Erasing the owner destroys the font, so the handle must not be used afterwards. An unknown
// handle removes nothing.
void PageContainer::delete_font(litehtml::uint_ptr hFont) {
  std::erase_if(fonts_,
                [hFont](const std::unique_ptr<PageFont>& font) { return font.get() == FontOf(hFont); });
}

int PageContainer::text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) {
  PageFont* font = FontOf(hFont);
  return font != nullptr && text != nullptr ? font->Width(text) : 0;
}

// Lines are painted first, then the text is rasterised, reduced to a coverage mask and painted in
// the ink colour. Failures of the font library drop the words but leave the lines already drawn.
void PageContainer::draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr hFont,
                              litehtml::web_color color, const litehtml::position& pos) {
  PageFont* font = FontOf(hFont);
  if (font == nullptr || text == nullptr || *text == '\0') return;
  PagePainter& painter = PainterOf(hdc);
  const PageColor ink = ColorOf(color);
  const int width = font->Width(text);
  if (font->Underline()) {
    // A sixteenth of the text size, at least one pixel: 32 pixels give 2, and 12 would give 0 and
    // is raised to 1.
    const int thickness = std::max(1, font->PixelSize() / 16);
    painter.FillBox({pos.x, pos.y + font->Ascent() + std::max(1, font->Descent() / 3), width, thickness},
                    ink);
  }
  if (font->LineThrough()) {
    const int thickness = std::max(1, font->PixelSize() / 16);
    // Half the x-height above the baseline, which runs through the middle of the small letters.
    painter.FillBox({pos.x, pos.y + font->Ascent() - font->XHeight() / 2, width, thickness}, ink);
  }
  // Must come after the lines: an underlined space has no glyphs but still needs its piece of
  // line.
  if (IsBlank(text)) return;
  if (onText_) onText_(text);

  int topShift = 0;
  // The face depends on the text, and `topShift` comes back with the offset to add to the top, so
  // the mask and the metrics below must both use this face.
  TTF_Font* face = font->FontFor(text, topShift);
  if (face == nullptr) return;
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* glyphs = TTF_RenderUTF8_Blended(face, text, white);
  if (glyphs == nullptr) return;
  // The fixed format puts alpha in the top byte of each 32-bit pixel, which the shift by 24 below
  // relies on.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(glyphs);
  if (argb == nullptr) return;
  // Blended text is white with its coverage in alpha: the alpha alone is the mask to paint with.
  std::vector<std::uint8_t> coverage(static_cast<std::size_t>(argb->w) * argb->h);
  SDL_LockSurface(argb);
  for (int y = 0; y < argb->h; ++y) {
    // Rows are stepped by pitch in bytes, since a surface may pad them; the mask itself is packed,
    // which is why its stride is the plain width.
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                             static_cast<std::ptrdiff_t>(y) * argb->pitch);
    for (int x = 0; x < argb->w; ++x) coverage[static_cast<std::size_t>(y) * argb->w + x] = row[x] >> 24;
  }
  SDL_UnlockSurface(argb);
  // A first letter that reaches left of its pen position (a 'j') makes the font library widen the raster
  // on the left; taking that back keeps the word's pen position where the layout put it.
  std::size_t position = 0;
  char32_t first = 0;
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  int leftReach = 0;
  // If the first character is malformed or has no metrics, the reach stays 0 and the word is
  // painted at its pen position.
  if (ui::Utf8::Next(text, position, first) &&
      TTF_GlyphMetrics32(face, first, &minX, &maxX, &minY, &maxY, &advance) == 0) {
    // Only a negative reach counts: with a `minX` of -2 a word at 100 is painted from 98, with 3
    // it stays at 100.
    leftReach = std::min(0, minX);
  }
  painter.PaintMask(coverage.data(), argb->w, argb->h, argb->w, {pos.x + leftReach, pos.y + topShift}, ink);
  SDL_FreeSurface(argb);
}

// With a base of 16 pixels, 12 points give 16; with a base of 24 they give 24. The 0.5 rounds to
// the nearest pixel and negative sizes end at 0.
int PageContainer::pt_to_px(int pt) const {
  // A point is a 72nd of an inch against the 16-pixel text of a 96-dpi screen; our pages scale with
  // the base text size, so points scale with it too.
  return std::max(0, static_cast<int>(pt * 96.0 / 72.0 * baseFontPixels_ / 16.0 + 0.5));
}

void PageContainer::draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) {
  PagePainter& painter = PainterOf(hdc);
  const PageBox box = BoxOf(marker.pos);
  const PageColor color = ColorOf(marker.color);
  switch (marker.marker_type) {
    case litehtml::list_style_type_circle:
      // The outline is a sixth of the marker's width, so 12 pixels give 2, and never thinner than
      // one pixel.
      painter.StrokeEllipse(box, color, std::max(1.0f, box.width / 6.0f));
      break;
    case litehtml::list_style_type_square:
      painter.FillBox(box, color);
      break;
    case litehtml::list_style_type_none:
      break;
    // Every other type, numbered ones included, is drawn as a filled dot.
    default:
      painter.FillEllipse(box, color);
      break;
  }
}

// An empty path means that the name is refused, and callers treat it like a missing file.
// Otherwise the name is joined to the page folder: "img/a.png" becomes `folder_`/img/a.png.
std::filesystem::path PageContainer::Resolve(const std::string& name) const {
  const std::filesystem::path relative(name);
  if (name.empty() || relative.is_absolute() || relative.has_root_name()) return {};
  // Compared part by part, so "../a.png" is refused while a file called "a..b.png" passes.
  for (const auto& part : relative) {
    if (part == "..") return {};
  }
  if (name.find("://") != std::string::npos) return {};
  return folder_ / relative;
}

// Reads a picture on its first use and keeps the outcome, failure included, so a missing file is
// looked for and logged once, not at every draw. The pointer returned leads into the cache; null
// means no picture.
const engine::Image* PageContainer::FindImage(const std::string& src) {
  auto found = images_.find(src);
  if (found == images_.end()) {
    const std::filesystem::path file = Resolve(src);
    std::optional<engine::Image> image;
    // With an error code, a failed look at the file counts as "not a file" instead of throwing.
    std::error_code unknown;
    if (!file.empty() && std::filesystem::is_regular_file(file, unknown)) image = engine::LoadPng(file);
    if (!image) {
      missingImages_.insert(src);
      Log::Warning("A page shows no picture for \"" + src + "\": not a PNG file in " + folder_.string());
    }
    found = images_.emplace(src, std::move(image)).first;
  }
  return found->second ? &*found->second : nullptr;
}

// Only warms the cache; size and drawing requests find the picture there, or load it themselves.
void PageContainer::load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* /*baseurl*/,
                               bool /*redraw_on_ready*/) {
  if (src != nullptr) FindImage(src);
}

// A missing picture reports 0 by 0, so it has no size of its own in the layout.
void PageContainer::get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* /*baseurl*/,
                                   litehtml::size& sz) {
  const engine::Image* image = src != nullptr ? FindImage(src) : nullptr;
  sz.width = image != nullptr ? image->width : 0;
  sz.height = image != nullptr ? image->height : 0;
}

// The colour goes down first and the picture over it, both held to the same rounded box.
void PageContainer::draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) {
  PagePainter& painter = PainterOf(hdc);
  const CornerRadii radii = RadiiOf(bg.border_radius);
  painter.FillBox(BoxOf(bg.clip_box), ColorOf(bg.color), radii);
  if (bg.image.empty()) return;
  const engine::Image* image = FindImage(bg.image);
  if (image == nullptr) return;
  // A width or height that is not positive falls back to the picture's own pixels, each side on
  // its own.
  const int width = bg.image_size.width > 0 ? bg.image_size.width : image->width;
  const int height = bg.image_size.height > 0 ? bg.image_size.height : image->height;
  // The early returns lie above this line, so the clip pushed here is taken off again below.
  painter.PushClip(BoxOf(bg.clip_box), radii);
  painter.DrawPicture(*image, {bg.position_x, bg.position_y, width, height});
  painter.PopClip();
}

// Four like sides are drawn as one ring, which can follow rounded corners. Differing sides become
// straight strips, each skipped if it draws nothing.
void PageContainer::draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders,
                                 const litehtml::position& draw_pos, bool /*root*/) {
  PagePainter& painter = PainterOf(hdc);
  const PageBox outer = BoxOf(draw_pos);
  const bool even = SameSide(borders.left, borders.top) && SameSide(borders.left, borders.right) &&
                    SameSide(borders.left, borders.bottom);
  if (even && Draws(borders.left)) {
    // One colour all round, corners rounded or not: a ring between the outline and the padding edge.
    const int w = borders.left.width;
    const CornerRadii radii = RadiiOf(borders.radius);
    // The inner curve shares the outer one's centre: a radius of 8 with a width of 3 leaves 5, and
    // a radius of 2 leaves a square corner.
    const CornerRadii inner{std::max(0.0f, radii.topLeft - w), std::max(0.0f, radii.topRight - w),
                            std::max(0.0f, radii.bottomRight - w), std::max(0.0f, radii.bottomLeft - w)};
    // Both edges lose a border width: an outer box of 100 by 40 with a width of 3 has a hole of 94
    // by 34.
    painter.FillRing(outer, radii, {outer.x + w, outer.y + w, outer.width - 2 * w, outer.height - 2 * w},
                     inner, ColorOf(borders.left.color));
    return;
  }
  // Strips run the full length of their side and overlap at the corners, where left and right,
  // painted later, cover top and bottom.
  if (Draws(borders.top))
    painter.FillBox({outer.x, outer.y, outer.width, borders.top.width}, ColorOf(borders.top.color));
  if (Draws(borders.bottom)) {
    painter.FillBox(
        {outer.x, outer.y + outer.height - borders.bottom.width, outer.width, borders.bottom.width},
        ColorOf(borders.bottom.color));
  }
  if (Draws(borders.left))
    painter.FillBox({outer.x, outer.y, borders.left.width, outer.height}, ColorOf(borders.left.color));
  if (Draws(borders.right)) {
    painter.FillBox({outer.x + outer.width - borders.right.width, outer.y, borders.right.width, outer.height},
                    ColorOf(borders.right.color));
  }
}

// Handles only jumps within the page: "#rules" calls the hook with "rules", while other addresses
// and a lone "#" do nothing.
void PageContainer::on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr& /*el*/) {
  if (url == nullptr || url[0] != '#' || url[1] == '\0') return;
  if (onAnchor_) onAnchor_(url + 1);
}

void PageContainer::transform_text(litehtml::tstring& text, litehtml::text_transform tt) {
  // Only the ASCII letters change case here: a letter beyond them keeps the case the page wrote.
  if (tt == litehtml::text_transform_uppercase) {
    // The cast to unsigned char is needed because bytes above 0x7F may be negative as char, which
    // toupper and tolower do not accept.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  } else if (tt == litehtml::text_transform_lowercase) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  } else if (tt == litehtml::text_transform_capitalize && !text.empty()) {
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  }
}

// On failure `text` is left as it came, and the page goes on without this sheet.
void PageContainer::import_css(litehtml::tstring& text, const litehtml::tstring& url,
                               litehtml::tstring& /*baseurl*/) {
  const std::filesystem::path file = Resolve(url);
  std::optional<std::string> css = file.empty() ? std::nullopt : ReadFile(file);
  if (!css) {
    Log::Warning("A page's style sheet \"" + url + "\" cannot be read in " + folder_.string());
    return;
  }
  text = *std::move(css);
}

void PageContainer::set_clip(const litehtml::position& pos, const litehtml::border_radiuses& bdr_radius,
                             bool /*valid_x*/, bool /*valid_y*/) {
  // The layout engine names no drawing handle here: the clip applies to the band being drawn, if any.
  if (painter_ != nullptr) painter_->PushClip(BoxOf(pos), RadiiOf(bdr_radius));
}

// Tests the same pointer as set_clip, so pushes and pops pair up as long as `painter_` does not
// change between the two.
void PageContainer::del_clip() {
  if (painter_ != nullptr) painter_->PopClip();
}

void PageContainer::get_client_rect(litehtml::position& client) const {
  client = litehtml::position(0, 0, clientWidth_, clientHeight_);
}

// Notes tags outside the known set, in lower case so that "DIV" matches "div". Returning null
// leaves the making of the element to litehtml, known or not.
std::shared_ptr<litehtml::element> PageContainer::create_element(
    const litehtml::tchar_t* tag_name, const litehtml::string_map& /*attributes*/,
    const std::shared_ptr<litehtml::document>& /*doc*/) {
  if (tag_name != nullptr) {
    std::string tag(tag_name);
    std::transform(tag.begin(), tag.end(), tag.begin(), [](unsigned char c) { return std::tolower(c); });
    if (KnownElements().count(tag) == 0) unknownElements_.insert(tag);
  }
  return nullptr;
}

// Page and device sizes are both the client size, so media queries answer to the space the page
// gets and not to the real screen.
void PageContainer::get_media_features(litehtml::media_features& media) const {
  media.type = litehtml::media_type_screen;
  media.width = clientWidth_;
  media.height = clientHeight_;
  media.device_width = clientWidth_;
  media.device_height = clientHeight_;
  media.color = 8;
  media.color_index = 0;
  media.monochrome = 0;
  media.resolution = 96;
}

void PageContainer::get_language(litehtml::tstring& language, litehtml::tstring& culture) const {
  // Pages carry their language in their own markup; nothing here depends on it.
  language.clear();
  culture.clear();
}

}  // namespace engine::web
