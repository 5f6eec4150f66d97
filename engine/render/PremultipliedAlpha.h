#pragma once

#include "engine/render/RenderDevice.h"

namespace engine {

// Straight RGBA keeps the colour of fully transparent texels, which filtering and mipmapping would blend into
// the visible edge as a dark fringe; premultiplied RGBA carries no colour where there is no coverage.
Image Premultiplied(const Image& straight);
// The same on the pixels themselves, for pixels that are not needed straight any more.
void PremultiplyInPlace(Image& pixels);
// Back to straight RGBA; a fully transparent pixel becomes transparent black.
Image Unpremultiplied(const Image& premultiplied);

}  // namespace engine
