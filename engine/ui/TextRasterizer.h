#pragma once

#include <optional>
#include <string>

#include <SDL_ttf.h>
#include <glm/vec2.hpp>

#include "engine/render/RenderDevice.h"
#include "engine/ui/TextAlignment.h"

namespace engine::ui {

// Turns a string into pixels with a shared font. The glyphs come out white with their coverage in alpha,
// straight (not premultiplied), so that one raster serves every colour: the draw tints it.
class TextRasterizer {
 public:
  // Every device the game runs on takes textures this large; a longer text is cut off at it instead of
  // asking the device for a texture it cannot make.
  static constexpr int MAX_SIDE = 4096;

  // wrapWidth: the widest a line may be in pixels, or 0 to break lines only at line breaks. Lines are
  // aligned to one another as asked. The raster keeps its top-left part within MAX_SIDE. nullopt for
  // empty text or when the font library fails.
  static std::optional<engine::Image> Render(TTF_Font& font, const std::string& text, int wrapWidth,
                                             HorizontalAlignment alignment);
  // The size of the text on one line, in pixels.
  static glm::ivec2 Measure(TTF_Font& font, const std::string& text);
  // The size of the raster Render makes at this wrap width, in pixels; {0, 0} for empty text.
  static glm::ivec2 MeasureWrapped(TTF_Font& font, const std::string& text, int wrapWidth);
};

}  // namespace engine::ui
