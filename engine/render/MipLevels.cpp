/*
 * Shrinks pictures by averaging blocks of two by two texels. MakeMipLevels runs HalfSize again and
 * again, first to replace the picture itself until the wanted level is reached, then to append
 * each further level to `smaller`. LevelSide works out a level's side without making any pixels.
 */
#include "engine/render/MipLevels.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace engine {

namespace {
bool CanHalve(const Image& image) { return image.width > 1 || image.height > 1; }
}  // namespace

// The cap at 30 keeps the shift defined for any deep level. A side of 5 is 2 at level 1, and at
// level 3 the shift gives 0, which is raised to 1.
int LevelSide(int side, int level) { return std::max(1, side >> std::min(level, 30)); }

Image HalfSize(const Image& source) {
  Image half{std::max(1, source.width / 2), std::max(1, source.height / 2), {}};
  half.rgba.resize(static_cast<std::size_t>(half.width) * half.height * 4);
  // The clamp serves sides of one texel, where 2 * x + 1 would lie outside: a 1 x 4 picture
  // averages its only column with itself.
  const auto at = [&source](int x, int y) {
    return source.rgba.data() + (static_cast<std::size_t>(std::min(y, source.height - 1)) * source.width +
                                 std::min(x, source.width - 1)) *
                                    4;
  };
  std::uint8_t* out = half.rgba.data();
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      const std::uint8_t* a = at(2 * x, 2 * y);
      const std::uint8_t* b = at(2 * x + 1, 2 * y);
      const std::uint8_t* c = at(2 * x, 2 * y + 1);
      const std::uint8_t* d = at(2 * x + 1, 2 * y + 1);
      // Adding 2 before dividing by 4 rounds to the nearest: 1, 2, 2, 2 sum to 7 and give 2, not
      // 1.
      for (int channel = 0; channel < 4; ++channel) {
        *out++ = static_cast<std::uint8_t>((a[channel] + b[channel] + c[channel] + d[channel] + 2) / 4);
      }
    }
  }
  return half;
}

void MakeMipLevels(DecodedPixels& decoded, int level, bool chain) {
  decoded.smaller.clear();
  if (!decoded.pixels) return;
  // decoded.level counts the halvings really made: a 4 x 4 picture asked for level 5 stops at
  // level 2.
  for (; decoded.level < level && CanHalve(*decoded.pixels); ++decoded.level)
    decoded.pixels = HalfSize(*decoded.pixels);
  if (!chain) return;
  while (CanHalve(decoded.smaller.empty() ? *decoded.pixels : decoded.smaller.back())) {
    Image next = HalfSize(decoded.smaller.empty() ? *decoded.pixels : decoded.smaller.back());
    decoded.smaller.push_back(std::move(next));
  }
}

}  // namespace engine
