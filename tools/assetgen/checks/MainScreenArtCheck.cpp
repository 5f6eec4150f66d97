// Checks the main screen's art as assetgen wrote it into the build's data folder, against what the game
// will ask for: a logo for every language it has strings for, and lit windows that fall exactly on the
// skyline's panes.

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/SystemLanguage.h"
#include "game/localization/LanguageUtils.h"
#include "tools/assetgen/art/LogoPainter.h"
#include "tools/assetgen/art/SkylinePainter.h"

namespace {

const std::filesystem::path STRINGS_FOLDER = VELMORA_STRINGS_FOLDER;
const std::filesystem::path SPRITES_FOLDER = std::filesystem::path(VELMORA_DATA_FOLDER) / "Sprites/UI";

// A PNG read back as Cairo's premultiplied ARGB, which keeps alpha and, where alpha is full, the exact
// colour.
class Picture {
 public:
  // An unreadable file still yields a surface, one in an error state, so construction does not
  // report the failure. Loaded() has to be checked before any pixel is read.
  explicit Picture(const std::filesystem::path& file)
      : surface_(cairo_image_surface_create_from_png(file.c_str())) {}
  ~Picture() { cairo_surface_destroy(surface_); }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  bool Loaded() const { return cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS; }
  int Width() const { return cairo_image_surface_get_width(surface_); }
  int Height() const { return cairo_image_surface_get_height(surface_); }
  // Rows are found by the stride, which may be larger than 4 * width. The pixel is read as a
  // native 32-bit number, so alpha is the top byte whatever the machine's byte order. The
  // coordinates are not checked and must lie inside the picture.
  std::uint32_t At(int x, int y) const {
    std::uint32_t pixel = 0;
    std::memcpy(&pixel,
                cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_) + 4 * x,
                sizeof pixel);
    return pixel;
  }
  static std::uint32_t Alpha(std::uint32_t pixel) { return pixel >> 24; }

 private:
  cairo_surface_t* surface_;
};

// Searches the enumeration from 0 up to and including UNKNOWN, so a language placed after UNKNOWN
// would not be found. The match is exact, including upper and lower case.
std::optional<engine::SystemLanguage> LanguageNamed(const std::string& name) {
  for (int value = 0; value <= static_cast<int>(engine::SystemLanguage::UNKNOWN); ++value) {
    const auto language = static_cast<engine::SystemLanguage>(value);
    if (engine::SystemLanguageName(language) == name) return language;
  }
  return std::nullopt;
}

std::string LowerCase(std::string text) {
  // The parameter is an unsigned char because std::tolower is undefined for negative values other
  // than EOF.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Directory order is unspecified; sorting makes the test visit the files in the same order on each
// run. Subfolders are not searched.
std::vector<std::filesystem::path> StringFiles() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(STRINGS_FOLDER)) {
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// Follows each string file from its stem to a language, from there to a two-letter code, and on to
// the logo: the code EN leads to logo_en.png. A failed ASSERT ends the whole test, while a failed
// EXPECT lets the remaining files be checked.
TEST(MainScreenArtCheck, EveryLanguageWithStringsHasAWholeLogoOfTheSharedSize) {
  const std::vector<std::filesystem::path> files = StringFiles();
  ASSERT_FALSE(files.empty()) << "no string files in " << STRINGS_FOLDER;
  for (const std::filesystem::path& file : files) {
    SCOPED_TRACE(file.filename().string());
    const std::optional<engine::SystemLanguage> language = LanguageNamed(file.stem().string());
    ASSERT_TRUE(language.has_value()) << "the string file names no language";
    const std::string code = LowerCase(game::LanguageUtils::GetTwoLetterISOCode(*language));
    const std::filesystem::path logo = SPRITES_FOLDER / "Logo" / ("logo_" + code + ".png");
    const Picture picture(logo);
    ASSERT_TRUE(picture.Loaded()) << "missing or unreadable: " << logo;
    EXPECT_EQ(picture.Width(), assetgen::LogoPainter::WIDTH);
    EXPECT_EQ(picture.Height(), assetgen::LogoPainter::HEIGHT);

    // Lettering or shadow touching the edge has been cut off by it.
    constexpr int BORDER = 2;
    int inkAtBorder = 0;
    int ink = 0;
    for (int y = 0; y < picture.Height(); ++y) {
      for (int x = 0; x < picture.Width(); ++x) {
        // Even the faintest alpha counts as ink, so a soft shadow reaching the border is noticed
        // as well as lettering.
        if (Picture::Alpha(picture.At(x, y)) == 0) continue;
        ++ink;
        const bool border =
            x < BORDER || y < BORDER || x >= picture.Width() - BORDER || y >= picture.Height() - BORDER;
        if (border) ++inkAtBorder;
      }
    }
    // An empty picture would pass the border check, so more than a tenth of the pixels must hold
    // ink.
    EXPECT_GT(ink, picture.Width() * picture.Height() / 10) << "the logo is nearly empty";
    EXPECT_EQ(inkAtBorder, 0) << "the logo runs into its edge";
  }
}

// The skyline's unlit panes are told by their exact colours; each 4-connected patch of them is one pane,
// or the part of one left showing beside a nearer building.
class SkylinePanes {
 public:
  // Scans row by row. The first unlabelled pane pixel it meets starts a new patch, and Flood
  // labels all of that patch before the scan goes on. Patches are therefore numbered from 0 in
  // order of discovery, and the number is also the index into sizes_.
  explicit SkylinePanes(const Picture& skyline)
      : width_(skyline.Width()), labels_(static_cast<std::size_t>(skyline.Width() * skyline.Height()), NONE) {
    for (int y = 0; y < skyline.Height(); ++y) {
      for (int x = 0; x < width_; ++x) {
        if (IsPaneColor(skyline.At(x, y)) && Label(x, y) == NONE) Flood(skyline, x, y, patchCount_++);
      }
    }
  }

  static constexpr int NONE = -1;
  int Label(int x, int y) const { return labels_[static_cast<std::size_t>(y * width_ + x)]; }
  int PatchCount() const { return patchCount_; }
  int PatchSize(int patch) const { return sizes_[static_cast<std::size_t>(patch)]; }

 private:
  static bool IsPaneColor(std::uint32_t pixel) {
    for (const assetgen::Color& color : assetgen::SkylinePainter::PANE_COLORS) {
      // Rounds a channel from the range 0 to 1 to the nearest byte, so 0.5 becomes 128. The match
      // is exact and asks for full alpha, so a pixel blended at a pane's edge does not count as
      // pane.
      const auto channel = [](double value) { return static_cast<std::uint32_t>(value * 255 + 0.5); };
      if (pixel == (0xff000000u | channel(color.r) << 16 | channel(color.g) << 8 | channel(color.b)))
        return true;
    }
    return false;
  }

  // Uses its own stack in place of recursion, so a large patch cannot exhaust the call stack. A
  // pixel gets its label when it is pushed, not when it is popped; that way it enters the stack
  // once and is counted once.
  void Flood(const Picture& skyline, int x, int y, int patch) {
    const int height = skyline.Height();
    std::vector<std::pair<int, int>> todo{{x, y}};
    sizes_.push_back(0);
    labels_[static_cast<std::size_t>(y * width_ + x)] = patch;
    while (!todo.empty()) {
      const auto [px, py] = todo.back();
      todo.pop_back();
      ++sizes_.back();
      const std::pair<int, int> neighbours[] = {{px - 1, py}, {px + 1, py}, {px, py - 1}, {px, py + 1}};
      for (const auto& [nx, ny] : neighbours) {
        if (nx < 0 || ny < 0 || nx >= width_ || ny >= height) continue;
        int& label = labels_[static_cast<std::size_t>(ny * width_ + nx)];
        if (label != NONE || !IsPaneColor(skyline.At(nx, ny))) continue;
        label = patch;
        todo.push_back({nx, ny});
      }
    }
  }

  int width_;
  std::vector<int> labels_;
  std::vector<int> sizes_;
  int patchCount_ = 0;
};

// Counts the fully opaque window pixels that fall on each patch, then compares the count with the
// patch's size. For a patch of 40 pixels, 40 means lit, 0 means dark, and 12 means the window is
// out of place.
TEST(MainScreenArtCheck, LitWindowsCoverWholePanesOfTheSkylineAndNothingElse) {
  const Picture skyline(SPRITES_FOLDER / "MainScreen/skyline.png");
  const Picture windows(SPRITES_FOLDER / "MainScreen/skyline_windows.png");
  ASSERT_TRUE(skyline.Loaded());
  ASSERT_TRUE(windows.Loaded());
  // The loop below reads both pictures at the same coordinates, so they must agree in size.
  ASSERT_EQ(windows.Width(), skyline.Width());
  ASSERT_EQ(windows.Height(), skyline.Height());

  const SkylinePanes panes(skyline);
  // A floor on the patches also keeps the share computed at the end from dividing by zero.
  ASSERT_GT(panes.PatchCount(), 100) << "the skyline shows too few panes";
  std::vector<int> litPixels(static_cast<std::size_t>(panes.PatchCount()), 0);
  int lightOffWalls = 0;
  int lightOffPanes = 0;
  for (int y = 0; y < skyline.Height(); ++y) {
    for (int x = 0; x < skyline.Width(); ++x) {
      const std::uint32_t light = Picture::Alpha(windows.At(x, y));
      if (light == 0) continue;
      // The glow may spill onto the wall around a pane, never into the sky.
      if (Picture::Alpha(skyline.At(x, y)) != 0xff) ++lightOffWalls;
      // Partial alpha is glow and has only the wall test to pass; full alpha is the window itself
      // and must lie on a pane.
      if (light != 0xff) continue;
      const int patch = panes.Label(x, y);
      if (patch == SkylinePanes::NONE) {
        ++lightOffPanes;
      } else {
        ++litPixels[static_cast<std::size_t>(patch)];
      }
    }
  }
  EXPECT_EQ(lightOffWalls, 0) << "light where the skyline is not solid";
  EXPECT_EQ(lightOffPanes, 0) << "fully lit pixels off the panes";

  int lit = 0;
  int partly = 0;
  for (int patch = 0; patch < panes.PatchCount(); ++patch) {
    const int covered = litPixels[static_cast<std::size_t>(patch)];
    if (covered == panes.PatchSize(patch)) ++lit;
    if (covered != 0 && covered != panes.PatchSize(patch)) ++partly;
  }
  EXPECT_EQ(partly, 0) << "a lit window covers only part of its pane";
  // The share is of visible patches, so a pane split by a nearer building counts as two. With 120
  // patches and 48 of them lit it is 0.4; both limits are exclusive.
  const double share = static_cast<double>(lit) / panes.PatchCount();
  EXPECT_GT(share, 0.3);
  EXPECT_LT(share, 0.5);
}

}  // namespace
