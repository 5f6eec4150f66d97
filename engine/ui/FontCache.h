#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include <SDL_ttf.h>

namespace engine::ui {

// Every text shares its font: each file is opened once per pixel size for the whole program.
class FontCache {
 public:
  FontCache() = default;
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;
  ~FontCache();

  static FontCache& Shared();

  // A resource path without extension ("Fonts/DejaVuSans"), found in the data folder as .ttf or .otf.
  // nullptr when it cannot be opened; the first failure of each path logs one line.
  TTF_Font* Get(std::string_view resourcePath, int pixelSize);

 private:
  bool EnsureLibrary();

  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
  std::set<std::string> failed_;
  bool libraryStarted_ = false;
  bool libraryFailed_ = false;
};

}  // namespace engine::ui
