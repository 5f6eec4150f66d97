/*
 * Turns a string into textured quads, working in reference pixels for layout and in screen pixels
 * for glyphs, with CanvasScale converting between them. BuildMesh describes the raster it needs as
 * a key, rasterizes only if that key differs from the last, then places, snaps and tints the
 * result. Setters just store values; the next BuildMesh notices the change through the key.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontCache.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextFitter.h"
#include "engine/ui/TextRasterizer.h"

namespace engine::ui {

void Text::SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical) {
  horizontal_ = horizontal;
  vertical_ = vertical;
}

float Text::CanvasScale() const {
  const Canvas* canvas = Canvas::Of(Object());
  return canvas != nullptr ? canvas->Scale() : 1.0f;
}

// A size of 40 at a canvas scale of 1.5 gives 60 pixels; the floor of 1 keeps tiny scales from
// asking for a font of size 0.
int Text::PixelSize() const { return std::max(1, static_cast<int>(std::lround(fontSize_ * CanvasScale()))); }

void Text::SetShrinkToFit(bool shrink, float minimumFontSize) {
  shrinkToFit_ = shrink;
  minimumFontSize_ = minimumFontSize;
}

glm::ivec2 Text::BoxPixels() const {
  // Rounds to whole pixels, so that changes below a pixel seldom alter the fit key and start a new
  // search.
  return glm::ivec2(glm::floor(GetRectTransform().Size() * CanvasScale() + 0.5f));
}

int Text::DrawnPixelSize() const {
  if (!shrinkToFit_) return PixelSize();
  const int smallest = std::max(1, static_cast<int>(std::lround(minimumFontSize_ * CanvasScale())));
  FitKey key{text_, font_, PixelSize(), smallest, BoxPixels(), wrap_};
  if (!fitKey_ || !(*fitKey_ == key)) {
    fittedPixels_ = TextFitter::LargestFittingPixelSize(
        {key.font, &key.text, key.box, key.wrap, key.largestPixels, key.smallestPixels});
    // Moved only after the search, because the request above points into the key's text and font.
    fitKey_ = std::move(key);
  }
  return fittedPixels_;
}

float Text::DrawnFontSize() const { return static_cast<float>(DrawnPixelSize()) / CanvasScale(); }

glm::vec2 Text::MeasureLine(const std::string& line) const {
  TTF_Font* font = FontCache::Shared().Get(font_, PixelSize());
  if (font == nullptr) return glm::vec2(0.0f);
  return glm::vec2(TextRasterizer::Measure(*font, line)) / CanvasScale();
}

glm::vec2 Text::PlaceContent(const Rect& area, glm::vec2 content, HorizontalAlignment horizontal,
                             VerticalAlignment vertical) {
  glm::vec2 origin = area.min;
  // Content 60 wide in an area of 100 starts 20 in; content 140 wide starts at -20 and sticks out
  // equally on both sides. LEFT and BOTTOM need no case, as the origin already starts there.
  if (horizontal == HorizontalAlignment::CENTER) origin.x += (area.size.x - content.x) * 0.5f;
  if (horizontal == HorizontalAlignment::RIGHT) origin.x += area.size.x - content.x;
  if (vertical == VerticalAlignment::MIDDLE) origin.y += (area.size.y - content.y) * 0.5f;
  if (vertical == VerticalAlignment::TOP) origin.y += area.size.y - content.y;
  return origin;
}

Text::RasterKey Text::WantedRaster(const RenderDevice& device) const {
  const float scale = CanvasScale();
  // At least 1 when wrapping, since 0 tells the rasterizer to break only at line breaks.
  const int wrapWidth =
      wrap_ ? std::max(1, static_cast<int>(std::floor(GetRectTransform().Size().x * scale + 0.5f))) : 0;
  return {&device, text_, font_, DrawnPixelSize(), wrapWidth, horizontal_};
}

void Text::Rasterize(RenderDevice& device, RasterKey key) {
  raster_.reset();
  TTF_Font* font = key.text.empty() ? nullptr : FontCache::Shared().Get(key.font, key.pixelSize);
  if (font != nullptr) {
    if (auto pixels = TextRasterizer::Render(*font, key.text, key.wrapWidth, key.alignment)) {
      raster_ = device.CreateTexture("Text " + Object().Name(), *pixels, false);
    }
  }
  // Stored even when nothing was drawn, so a text that fails is not tried again on every mesh
  // build.
  rasterKey_ = std::move(key);
}

UiQuad Text::SnappedToPixels(UiQuad quad) const {
  // Only an upright, unturned quad can sit on the pixel grid; anything else is left where it is.
  const bool upright = quad.corners[0].y == quad.corners[1].y && quad.corners[0].x == quad.corners[3].x;
  if (!upright) return quad;
  // All corners move by the same amount, which keeps the quad's size: a bottom-left corner at
  // (10.3, 20.6) shifts by (-0.3, 0.4).
  const glm::vec2 shift = glm::round(quad.corners[0]) - quad.corners[0];
  for (glm::vec2& corner : quad.corners) corner += shift;
  return quad;
}

VisualMesh Text::BuildMesh(RenderDevice& device, float groupAlpha) {
  RasterKey wanted = WantedRaster(device);
  if (!rasterKey_ || !(*rasterKey_ == wanted)) Rasterize(device, std::move(wanted));

  VisualMesh mesh;
  const Color color = DrawColor(groupAlpha);
  if (raster_ == nullptr || color.a <= 0.0f) return mesh;
  mesh.texture = raster_.get();
  // Back to reference units, so that the canvas scale applied on the way to the screen gives one
  // texel per pixel.
  const glm::vec2 content = glm::vec2(raster_->Width(), raster_->Height()) / CanvasScale();
  const Rect area = GetRectTransform().LocalRect();
  const Rect placed{PlaceContent(area, content, horizontal_, vertical_), content};
  if (shadow_) {
    // The shadow fades with its text: 0.5 of its own alpha under a text at 0.5 draws at 0.25.
    const Color shade{shadow_->color.r, shadow_->color.g, shadow_->color.b, shadow_->color.a * color.a};
    const Rect offset{placed.min + shadow_->offset, placed.size};
    mesh.quads.push_back(SnappedToPixels(ToScreen(offset, {0.0f, 0.0f, 1.0f, 1.0f}, shade)));
  }
  mesh.quads.push_back(SnappedToPixels(ToScreen(placed, {0.0f, 0.0f, 1.0f, 1.0f}, color)));
  return mesh;
}

}  // namespace engine::ui
