#pragma once

#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>

namespace assetgen {

// The typefaces the art is lettered in, all from the Debian font packages the game already ships.
enum class FontId { SANS_BOLD, SANS_DISPLAY_BOLD, SERIF_BOLD };

// Loads the typefaces straight from their files, so a missing font stops generation with its path
// instead of being silently replaced by whatever the font configuration picks. One library per
// drawing thread: FreeType objects are not shared between threads.
class FontLibrary {
 public:
  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  cairo_font_face_t* Face(FontId font) const { return faces_[static_cast<int>(font)]; }

 private:
  static constexpr int FONT_COUNT = 3;
  void Load();
  void Release();

  FT_Library library_ = nullptr;
  std::array<cairo_font_face_t*, FONT_COUNT> faces_{};
};

}  // namespace assetgen
