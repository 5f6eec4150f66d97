/*
 * Multiplies colour by alpha, or divides it out again, texel by texel, and leaves alpha itself
 * alone. Going there and back loses precision at low alpha, as channels are rounded to whole
 * bytes: 200 at alpha 10 is stored as 8 and returns as 204.
 */
#include "engine/render/PremultipliedAlpha.h"

#include <algorithm>
#include <cstddef>

namespace engine {

namespace {
std::uint8_t Scaled(unsigned channel, unsigned alpha) {
  // Rounded, so that opaque and fully transparent texels survive exactly.
  return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
}

// Alpha must not be 0, which the caller checks. The cap catches a channel above its alpha: 20 at
// alpha 10 would come to 510.
std::uint8_t Unscaled(unsigned channel, unsigned alpha) {
  return static_cast<std::uint8_t>(std::min(255u, (channel * 255 + alpha / 2) / alpha));
}
}  // namespace

void PremultiplyInPlace(Image& pixels) {
  // Written as i + 3 < size, the test also holds for an empty vector, where size - 3 would wrap
  // around.
  for (std::size_t i = 0; i + 3 < pixels.rgba.size(); i += 4) {
    const unsigned alpha = pixels.rgba[i + 3];
    // Opaque texels, most of most pictures, stay as they are.
    if (alpha == 255) continue;
    for (std::size_t c = 0; c < 3; ++c) pixels.rgba[i + c] = Scaled(pixels.rgba[i + c], alpha);
  }
}

Image Premultiplied(const Image& straight) {
  Image result = straight;
  PremultiplyInPlace(result);
  return result;
}

Image Unpremultiplied(const Image& premultiplied) {
  Image result = premultiplied;
  for (std::size_t i = 0; i + 3 < result.rgba.size(); i += 4) {
    const unsigned alpha = result.rgba[i + 3];
    for (std::size_t c = 0; c < 3; ++c) {
      result.rgba[i + c] = alpha == 0 ? 0 : Unscaled(result.rgba[i + c], alpha);
    }
  }
  return result;
}

}  // namespace engine
