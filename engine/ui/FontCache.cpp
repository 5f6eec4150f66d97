/*
 * Opens fonts through SDL_ttf and keeps them open until the cache is destroyed. Get tries the open
 * fonts, then the known failures, and only then starts the library and opens the file. The cache
 * owns the fonts it returns, so callers must not close them.
 */
#include "engine/ui/FontCache.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine::ui {

FontCache::~FontCache() {
  // Fonts must be closed before TTF_Quit shuts the library down.
  for (const auto& [key, font] : fonts_) TTF_CloseFont(font);
  if (libraryStarted_) TTF_Quit();
}

FontCache& FontCache::Shared() {
  static FontCache shared;
  return shared;
}

bool FontCache::EnsureLibrary() {
  if (libraryStarted_) return true;
  // A failed start is final, so later calls neither retry nor log again.
  if (libraryFailed_) return false;
  if (TTF_Init() != 0) {
    libraryFailed_ = true;
    Log::Error(std::string("The font library cannot start, no text will be drawn: ") + TTF_GetError());
    return false;
  }
  libraryStarted_ = true;
  return true;
}

TTF_Font* FontCache::Get(std::string_view resourcePath, int pixelSize) {
  const std::pair<std::string, int> key(resourcePath, pixelSize);
  if (auto found = fonts_.find(key); found != fonts_.end()) return found->second;
  if (failed_.count(key.first) != 0 || !EnsureLibrary()) return nullptr;

  const std::filesystem::path file = Resources::Find(resourcePath, {".ttf", ".otf"});
  TTF_Font* font = file.empty() ? nullptr : TTF_OpenFont(file.string().c_str(), pixelSize);
  if (font == nullptr) {
    // Recorded by path alone: after a failure at size 20, size 30 is not tried either, while sizes
    // already open are still served.
    failed_.insert(key.first);
    const std::string reason =
        file.empty() ? "no such file in " + Resources::DataFolder().string() : TTF_GetError();
    Log::Warning("Font \"" + key.first + "\" cannot be opened (" + reason + "); its texts draw nothing");
    return nullptr;
  }
  // Every language the game ships runs left to right; telling the shaper so spares it guessing per run.
  TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
  fonts_.emplace(key, font);
  return font;
}

}  // namespace engine::ui
