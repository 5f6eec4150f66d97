/*
 * Draws a shape into an 8-bit mask as large as the target image, blurs a copy of its pixels in
 * three rounds of rows then columns, writes them back and paints the colour through the result.
 * The target must be an image surface, since its size is read from there.
 */
#include "tools/assetgen/art/GlowPainter.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace assetgen {

namespace {

// One box blur of `radius` along rows (step 1) or columns (step stride) of an 8-bit mask.
void BoxBlur(std::vector<std::uint8_t>& pixels, int lines, int length, int lineStep, int pixelStep,
             int radius) {
  // Each line is copied first, because the results overwrite the pixels that later sums still
  // need.
  std::vector<std::uint8_t> line(static_cast<std::size_t>(length));
  const int window = 2 * radius + 1;
  for (int l = 0; l < lines; ++l) {
    const std::size_t start = static_cast<std::size_t>(l) * lineStep;
    for (int i = 0; i < length; ++i) line[i] = pixels[start + static_cast<std::size_t>(i) * pixelStep];
    int sum = 0;
    // Pixels beyond the ends count as 0. The sum then slides along, one pixel leaving and one
    // entering, so the cost per pixel does not grow with the radius. With radius 1, a lone 255
    // becomes 85, 85, 85.
    for (int i = -radius; i <= radius; ++i) sum += (i >= 0 && i < length) ? line[i] : 0;
    for (int i = 0; i < length; ++i) {
      pixels[start + static_cast<std::size_t>(i) * pixelStep] =
          static_cast<std::uint8_t>((sum + window / 2) / window);
      const int leaving = i - radius;
      const int entering = i + radius + 1;
      if (leaving >= 0) sum -= line[leaving];
      if (entering < length) sum += line[entering];
    }
  }
}

}  // namespace

void GlowPainter::Paint(cairo_t* cr, const std::function<void(cairo_t*)>& appendShape, double stroke,
                        double blur, const Color& color) {
  cairo_surface_t* target = cairo_get_target(cr);
  const int width = cairo_image_surface_get_width(target);
  const int height = cairo_image_surface_get_height(target);
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
  cairo_t* maskContext = cairo_create(mask);
  appendShape(maskContext);
  if (stroke > 0) {
    cairo_set_line_width(maskContext, stroke);
    cairo_stroke(maskContext);
  } else {
    cairo_fill(maskContext);
  }
  cairo_destroy(maskContext);

  cairo_surface_flush(mask);
  const int stride = cairo_image_surface_get_stride(mask);
  unsigned char* data = cairo_image_surface_get_data(mask);
  // Rows are `stride` bytes apart, which may exceed the width; the padding is copied but not
  // blurred.
  std::vector<std::uint8_t> pixels(data, data + static_cast<std::size_t>(stride) * height);
  // Three passes together spread the light by about `blur` pixels: 24 gives radius 8. Below 1.5
  // the radius is 0 and the mask stays sharp.
  const int radius = static_cast<int>(blur / 3 + 0.5);
  for (int pass = 0; pass < 3 && radius > 0; ++pass) {
    BoxBlur(pixels, height, width, stride, 1, radius);
    BoxBlur(pixels, width, height, 1, stride, radius);
  }
  std::copy(pixels.begin(), pixels.end(), data);
  // Cairo must be told that the pixels changed behind its back before it uses the mask again.
  cairo_surface_mark_dirty(mask);

  color.Use(cr);
  cairo_mask_surface(cr, mask, 0, 0);
  cairo_surface_destroy(mask);
}

}  // namespace assetgen
