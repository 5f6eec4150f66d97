#pragma once

#include <memory>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/ui/TextAlignment.h"
#include "engine/ui/Visual.h"

namespace engine::ui {

// A string drawn in its rectangle. It is rasterized at the canvas scale, so that glyphs land one texel
// per screen pixel and stay crisp at any window size, and the raster is made again only when the text,
// font, size, wrapping or scale changes: colour changes (and fades) only tint the same raster.
class Text : public Visual {
 public:
  static constexpr const char* DEFAULT_FONT = "Fonts/NotoSans-Regular";
  static constexpr float DEFAULT_FONT_SIZE = 40.0f;

  struct Shadow {
    glm::vec2 offset;  // reference pixels
    Color color;
  };

  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  // A resource path without extension ("Fonts/DejaVuSans-Bold"). A font that cannot be opened logs one
  // line and its texts draw nothing.
  const std::string& Font() const { return font_; }
  void SetFont(std::string resourcePath) { font_ = std::move(resourcePath); }
  // In reference pixels.
  float FontSize() const { return fontSize_; }
  void SetFontSize(float size) { fontSize_ = size; }
  HorizontalAlignment GetHorizontalAlignment() const { return horizontal_; }
  VerticalAlignment GetVerticalAlignment() const { return vertical_; }
  void SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical);
  // Breaks lines at the rectangle's width; without it only line breaks in the text start new lines.
  bool Wraps() const { return wrap_; }
  void SetWrap(bool wrap) { wrap_ = wrap; }
  // A text too large for its rectangle is drawn smaller, down to the minimum size (reference pixels), so
  // that every language fits the same layout. Off by default.
  bool ShrinksToFit() const { return shrinkToFit_; }
  void SetShrinkToFit(bool shrink, float minimumFontSize);
  float MinimumFontSize() const { return minimumFontSize_; }
  // The size the text is drawn at, in reference pixels: the font size unless it was shrunk to fit.
  float DrawnFontSize() const;
  // Drawn beneath the text from the same raster, so it costs no extra rasterizing.
  const std::optional<Shadow>& GetShadow() const { return shadow_; }
  void SetShadow(std::optional<Shadow> shadow) { shadow_ = shadow; }

  // The font's size in screen pixels at the present canvas scale.
  int PixelSize() const;
  // The size of a string on one line in reference pixels; zero when the font cannot be opened.
  glm::vec2 MeasureLine(const std::string& line) const;
  // Where a block of `content` size goes inside `area` (both in the same units): its bottom-left corner.
  static glm::vec2 PlaceContent(const Rect& area, glm::vec2 content, HorizontalAlignment horizontal,
                                VerticalAlignment vertical);

  VisualMesh BuildMesh(RenderDevice& device, float groupAlpha) override;

 private:
  struct RasterKey {
    const RenderDevice* device = nullptr;
    std::string text;
    std::string font;
    int pixelSize = 0;
    int wrapWidth = 0;
    HorizontalAlignment alignment = HorizontalAlignment::LEFT;
    bool operator==(const RasterKey&) const = default;
  };

  struct FitKey {
    std::string text;
    std::string font;
    int largestPixels = 0;
    int smallestPixels = 0;
    glm::ivec2 box{0};
    bool wrap = false;
    bool operator==(const FitKey&) const = default;
  };

  float CanvasScale() const;
  int DrawnPixelSize() const;
  glm::ivec2 BoxPixels() const;
  RasterKey WantedRaster(const RenderDevice& device) const;
  void Rasterize(RenderDevice& device, RasterKey key);
  UiQuad SnappedToPixels(UiQuad quad) const;

  std::string text_;
  std::string font_ = DEFAULT_FONT;
  float fontSize_ = DEFAULT_FONT_SIZE;
  HorizontalAlignment horizontal_ = HorizontalAlignment::LEFT;
  VerticalAlignment vertical_ = VerticalAlignment::TOP;
  bool wrap_ = false;
  std::optional<Shadow> shadow_;
  bool shrinkToFit_ = false;
  float minimumFontSize_ = 0.0f;
  // Fitting draws the text at several sizes: done again only when what it depends on changes.
  mutable std::optional<FitKey> fitKey_;
  mutable int fittedPixels_ = 0;

  std::optional<RasterKey> rasterKey_;
  std::shared_ptr<Texture> raster_;
};

}  // namespace engine::ui
