#pragma once

#include "engine/render/RenderDevice.h"

namespace engine {

// Mipmaps made on the CPU, beside the main thread, from premultiplied pixels: each level is half the one
// before (rounded down, at least one texel, as the graphics library sizes them), every texel the mean of the
// two by two it covers. A software driver would otherwise build them on the main thread at every upload.

// Half of `premultiplied` in both directions.
Image HalfSize(const Image& premultiplied);
// Drops `level` halvings from decoded.pixels (fewer when the picture runs out of them) and, with `chain`,
// fills decoded.smaller with every level after it down to one texel.
void MakeMipLevels(DecodedPixels& decoded, int level, bool chain);
// Width or height of a level of a picture whose full side is `side`.
int LevelSide(int side, int level);

}  // namespace engine
