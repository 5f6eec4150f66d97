/*
 * Picks and measures the two fonts behind one page style. The constructor turns a font-family list
 * into a resource path, asks the shared cache for that cut and a wider one at the same pixel size,
 * and takes the line metrics from the first that opened. Measuring then goes word by word: the
 * wider cut steps in for a whole word, never for single letters.
 */
#include "engine/web/PageFont.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/ui/FontCache.h"
#include "engine/ui/Utf8.h"

namespace engine::web {

namespace {

constexpr const char* SANS_REGULAR = "Fonts/NotoSans-Regular";
constexpr const char* SANS_BOLD = "Fonts/NotoSans-Bold";
// The bundled serif comes in its bold cut only: pages use it for headings.
constexpr const char* SERIF = "Fonts/NotoSerif-Bold";
// The widest repertoire we ship (arrows, card suits, box drawing).
constexpr const char* WIDE_REGULAR = "Fonts/DejaVuSans";
constexpr const char* WIDE_BOLD = "Fonts/DejaVuSans-Bold";

// Quotes go before the blanks are trimmed, so a quoted " Serif " still comes out as serif. The
// cast to unsigned char is needed because tolower is undefined for negative values.
std::string Trimmed(std::string_view name) {
  std::string out;
  for (char c : name) {
    if (c == '"' || c == '\'') continue;
    out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  const auto first = out.find_first_not_of(" \t\n");
  if (first == std::string::npos) return {};
  const auto last = out.find_last_not_of(" \t\n");
  return out.substr(first, last - first + 1);
}

}  // namespace

// The first generic name decides: "Georgia, serif" skips Georgia and gives the serif, while
// "sans-serif, serif" stops at once. An empty or unmatched list ends in the sans cut.
std::string PageFont::ResourcePathFor(std::string_view families, bool bold) {
  std::size_t start = 0;
  while (start <= families.size()) {
    const std::size_t comma = std::min(families.find(',', start), families.size());
    const std::string name = Trimmed(families.substr(start, comma - start));
    if (name == "serif") return SERIF;
    if (name == "sans-serif" || name == "system-ui") break;
    start = comma + 1;
  }
  return bold ? SANS_BOLD : SANS_REGULAR;
}

PageFont::PageFont(std::string_view families, int pixelSize, bool bold, bool underline, bool lineThrough)
    : pixelSize_(std::max(1, pixelSize)), underline_(underline), lineThrough_(lineThrough) {
  ui::FontCache& cache = ui::FontCache::Shared();
  primary_ = cache.Get(ResourcePathFor(families, bold), pixelSize_);
  fallback_ = cache.Get(bold ? WIDE_BOLD : WIDE_REGULAR, pixelSize_);
  // The wider cut supplies the metrics only when the first is missing; with neither, they stay
  // zero.
  TTF_Font* metrics = primary_ != nullptr ? primary_ : fallback_;
  if (metrics == nullptr) return;
  ascent_ = TTF_FontAscent(metrics);
  // SDL_ttf gives the descent as a negative number below the baseline; it is kept here as a
  // positive distance.
  descent_ = -TTF_FontDescent(metrics);
  height_ = TTF_FontHeight(metrics);
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  // The top of the letter x serves as the x-height, with half the ascent when the glyph cannot be
  // measured.
  xHeight_ = TTF_GlyphMetrics32(metrics, 'x', &minX, &maxX, &minY, &maxY, &advance) == 0 ? maxY : ascent_ / 2;
}

bool PageFont::Shows(TTF_Font& font, std::string_view word) {
  std::size_t position = 0;
  char32_t codePoint = 0;
  while (position < word.size()) {
    // A word that fails to decode counts as not shown, which sends it to the wider cut.
    if (!ui::Utf8::Next(word, position, codePoint)) return false;
    if (TTF_GlyphIsProvided32(&font, codePoint) == 0) return false;
  }
  return true;
}

TTF_Font* PageFont::FontFor(std::string_view word, int& topShift) const {
  topShift = 0;
  if (primary_ != nullptr && (fallback_ == nullptr || Shows(*primary_, word))) return primary_;
  // Lines up the baselines: with ascents of 17 here and 15 in the wider cut, its top goes 2 pixels
  // lower.
  if (fallback_ != nullptr) topShift = ascent_ - TTF_FontAscent(fallback_);
  return fallback_;
}

int PageFont::Width(std::string_view word) const {
  if (word.empty()) return 0;
  int shift = 0;
  TTF_Font* font = FontFor(word, shift);
  if (font == nullptr) return 0;
  // SDL_ttf needs a terminating zero, which a string_view does not promise.
  const std::string text(word);
  int width = 0;
  int height = 0;
  return TTF_SizeUTF8(font, text.c_str(), &width, &height) == 0 ? width : 0;
}

}  // namespace engine::web
