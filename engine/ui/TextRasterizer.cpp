/*
 * Draws and measures strings through SDL_ttf. Render goes from the library's surface to an RGBA
 * copy and then to a tightly packed image, freeing each surface on the way. The measuring methods
 * return sizes only; the wrapped one has to draw the text to learn its size.
 */
#include "engine/ui/TextRasterizer.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"

namespace engine::ui {

namespace {

int WrappedAlignFor(HorizontalAlignment alignment) {
  switch (alignment) {
    case HorizontalAlignment::LEFT:
      return TTF_WRAPPED_ALIGN_LEFT;
    case HorizontalAlignment::CENTER:
      return TTF_WRAPPED_ALIGN_CENTER;
    case HorizontalAlignment::RIGHT:
      return TTF_WRAPPED_ALIGN_RIGHT;
  }
  // Reached only by a value outside the enumerators.
  return TTF_WRAPPED_ALIGN_LEFT;
}

}  // namespace

std::optional<engine::Image> TextRasterizer::Render(TTF_Font& font, const std::string& text, int wrapWidth,
                                                    HorizontalAlignment alignment) {
  if (text.empty()) return std::nullopt;
  // The alignment is state kept in the shared font, so it is set before each drawing rather than
  // relied on from an earlier call.
  TTF_SetFontWrappedAlign(&font, WrappedAlignFor(alignment));
  const SDL_Color white{255, 255, 255, 255};
  // A negative width would turn into a huge unsigned one, so it is passed as 0.
  SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(&font, text.c_str(), white,
                                                         static_cast<Uint32>(wrapWidth < 0 ? 0 : wrapWidth));
  if (rendered == nullptr) {
    Log::Warning(std::string("A text could not be drawn: ") + TTF_GetError());
    return std::nullopt;
  }
  // Fixes the byte order to R, G, B, A, whatever layout the library rendered in. The result is a
  // new surface, so the first can be freed even if the conversion failed.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (rgba == nullptr) {
    Log::Warning(std::string("A text could not be converted: ") + SDL_GetError());
    return std::nullopt;
  }
  engine::Image image;
  // Cropping keeps the top-left part: a raster 5000 wide becomes 4096 wide, with rows of 16384
  // bytes.
  image.width = std::min(rgba->w, MAX_SIDE);
  image.height = std::min(rgba->h, MAX_SIDE);
  const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
  image.rgba.resize(rowBytes * static_cast<std::size_t>(image.height));
  SDL_LockSurface(rgba);
  const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
  for (int row = 0; row < image.height; ++row) {
    // Copied row by row, because the surface's pitch can be longer than a packed row, through
    // padding or cropping.
    std::memcpy(image.rgba.data() + rowBytes * static_cast<std::size_t>(row),
                source + static_cast<std::size_t>(rgba->pitch) * static_cast<std::size_t>(row), rowBytes);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  if (!image.IsWellFormed()) return std::nullopt;
  return image;
}

glm::ivec2 TextRasterizer::Measure(TTF_Font& font, const std::string& text) {
  // An empty line has no width but still takes up the font's height.
  if (text.empty()) return {0, TTF_FontHeight(&font)};
  int width = 0;
  int height = 0;
  if (TTF_SizeUTF8(&font, text.c_str(), &width, &height) != 0) return {0, 0};
  return {width, height};
}

glm::ivec2 TextRasterizer::MeasureWrapped(TTF_Font& font, const std::string& text, int wrapWidth) {
  if (text.empty()) return {0, 0};
  // The line breaker is the font library's own: only its result tells where it breaks, so the lines are
  // drawn and their raster's size taken.
  TTF_SetFontWrappedAlign(&font, TTF_WRAPPED_ALIGN_LEFT);
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(&font, text.c_str(), white,
                                                         static_cast<Uint32>(wrapWidth < 0 ? 0 : wrapWidth));
  if (rendered == nullptr) return {0, 0};
  const glm::ivec2 size{rendered->w, rendered->h};
  SDL_FreeSurface(rendered);
  return size;
}

}  // namespace engine::ui
