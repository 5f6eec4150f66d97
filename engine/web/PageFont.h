#pragma once

#include <string>
#include <string_view>

#include <SDL_ttf.h>

namespace engine::web {

// One font of a page at one pixel size: the cut its style asks for, and a cut with a wider repertoire for
// words the first one cannot show (symbols, say), which keeps the first one's baseline.
class PageFont {
 public:
  // `families` is a style sheet's font-family list. A font that cannot be opened leaves the other one to
  // do the work; with neither, words measure zero and draw nothing.
  PageFont(std::string_view families, int pixelSize, bool bold, bool underline, bool lineThrough);

  int PixelSize() const { return pixelSize_; }
  int Ascent() const { return ascent_; }
  int Descent() const { return descent_; }
  int Height() const { return height_; }
  int XHeight() const { return xHeight_; }
  bool Underline() const { return underline_; }
  bool LineThrough() const { return lineThrough_; }

  // The cut that shows every character of the word, and how far its top sits below this font's top.
  TTF_Font* FontFor(std::string_view word, int& topShift) const;
  int Width(std::string_view word) const;

  // The bundled cuts a family name maps to; the sans family unless the list names serif before it.
  static std::string ResourcePathFor(std::string_view families, bool bold);

 private:
  static bool Shows(TTF_Font& font, std::string_view word);

  TTF_Font* primary_ = nullptr;
  TTF_Font* fallback_ = nullptr;
  int pixelSize_ = 0;
  int ascent_ = 0;
  int descent_ = 0;
  int height_ = 0;
  int xHeight_ = 0;
  bool underline_ = false;
  bool lineThrough_ = false;
};

}  // namespace engine::web
