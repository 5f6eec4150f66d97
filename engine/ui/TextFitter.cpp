/*
 * Searches for the largest pixel size whose measured text stays within a box, by bisection, since
 * each probe measures the text anew with the font at that size.
 */
#include "engine/ui/TextFitter.h"

#include <algorithm>

#include "engine/ui/FontCache.h"
#include "engine/ui/TextRasterizer.h"

namespace engine::ui {

bool TextFitter::Fits(const Request& request, int pixelSize) {
  TTF_Font* font = FontCache::Shared().Get(request.font, pixelSize);
  // A font that cannot be opened counts as fitting, which ends the search at the largest size.
  if (font == nullptr) return true;
  const glm::ivec2 size = request.wrap
                              ? TextRasterizer::MeasureWrapped(*font, *request.text, request.boxPixels.x)
                              : TextRasterizer::Measure(*font, *request.text);
  return size.x <= request.boxPixels.x && size.y <= request.boxPixels.y;
}

int TextFitter::LargestFittingPixelSize(const Request& request) {
  const int largest = std::max(1, request.largestPixels);
  const int smallest = std::clamp(request.smallestPixels, 1, largest);
  if (request.text == nullptr || request.text->empty() || Fits(request, largest)) return largest;
  // Larger type takes more room; the few sizes where a line break makes it otherwise are not worth a
  // linear scan.
  int low = smallest;
  // The largest size has already failed. For 10 to 40 the first probe is 24; if it fits, the next
  // is 32.
  int high = largest - 1;
  // Stays the answer when no probe fits.
  int best = smallest;
  while (low <= high) {
    const int middle = low + (high - low) / 2;
    if (Fits(request, middle)) {
      best = middle;
      low = middle + 1;
    } else {
      high = middle - 1;
    }
  }
  return best;
}

}  // namespace engine::ui
