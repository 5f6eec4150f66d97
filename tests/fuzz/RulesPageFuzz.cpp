// A rules page as the web view reads it: parsed from the data folder's rules/ (where its style sheet lives),
// laid out at a phone's portrait width, turned to landscape and back, tapped, and drawn band by band where
// the view would show it. The first byte of an input picks the base type size and where the tap lands;
// the rest is the page.

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>

#include <glm/vec2.hpp>

#include "engine/resources/Resources.h"
#include "engine/web/WebPage.h"
#include "tests/fuzz/support/FuzzCheck.h"
#include "tests/fuzz/support/FuzzEnvironment.h"
#include "tests/fuzz/support/FuzzTarget.h"
#include "tests/fuzz/support/InputText.h"

namespace {

// A small phone's viewport held upright and turned, and bands of half the view's height: turning pixels
// into the image is most of the cost of an input, and the page's own drawing calls are the same at any size.
constexpr int BAND_PIXELS = 128;
constexpr glm::ivec2 PORTRAIT{360, 740};
constexpr glm::ivec2 LANDSCAPE{740, 360};
constexpr std::array BASE_PIXELS{14, 18, 24, 31};

// As wide as the viewport, or empty: a page the view refuses to lay out (tables nested too deep) shows
// nothing.
bool LaidOutAt(const engine::web::WebPage& page, glm::ivec2 viewport) {
  return page.Width() == viewport.x || (page.Width() == 0 && page.Height() == 0);
}

void CheckBand(engine::web::WebPage& page, int top) {
  const int height = std::clamp(page.Height() - top, 1, BAND_PIXELS);
  const engine::Image band = page.DrawBand(top, height);
  FUZZ_CHECK(band.IsWellFormed());
  FUZZ_CHECK(band.width == std::max(1, page.Width()));
  FUZZ_CHECK(band.height == height);
}

// The first band a reader sees and the one at the page's foot.
void LayOutAndDraw(engine::web::WebPage& page, glm::ivec2 viewport, int basePixels) {
  page.Layout(viewport, basePixels);
  FUZZ_CHECK(LaidOutAt(page, viewport));
  FUZZ_CHECK(page.Height() >= 0);
  CheckBand(page, 0);
  if (page.Height() > BAND_PIXELS) CheckBand(page, (page.Height() - 1) / BAND_PIXELS * BAND_PIXELS);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (fuzz::QuietLog(), true);
  static const std::filesystem::path folder = engine::Resources::DataFolder() / "rules";
  // One page for every input, as the view keeps one for every page it opens: the user-agent style sheet is
  // read once, and what one input leaves behind must not trouble the next.
  static engine::web::WebPage& page = *new engine::web::WebPage;
  (void)quiet;
  if (size == 0) return 0;
  const int basePixels = BASE_PIXELS[data[0] % BASE_PIXELS.size()];
  page.LoadHtml(std::string(fuzz::AsText(data + 1, size - 1)), folder);

  LayOutAndDraw(page, PORTRAIT, basePixels);
  const int portraitHeight = page.Height();
  // A link the tap follows is looked up as the view looks it up to jump there; a named element that is
  // missing is no jump at all.
  page.SetAnchorListener([](const std::string& id) { (void)page.AnchorTop(id); });
  const int tapY = portraitHeight > 0 ? (data[0] * 37) % portraitHeight : 0;
  page.Tap({(data[0] * 13) % PORTRAIT.x, tapY});

  // The phone turned and back: the page laid out again at the other width, then as it was.
  page.Layout(LANDSCAPE, basePixels);
  FUZZ_CHECK(LaidOutAt(page, LANDSCAPE));
  CheckBand(page, 0);
  page.Layout(PORTRAIT, basePixels);
  FUZZ_CHECK(LaidOutAt(page, PORTRAIT));
  FUZZ_CHECK(page.Height() == portraitHeight);
  return 0;
}
