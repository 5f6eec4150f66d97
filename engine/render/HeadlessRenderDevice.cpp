/*
 * Records draw commands instead of drawing them, and counts textures, updates and finished frames
 * for inspection. Commands gather in frame_ from BeginFrame on; EndFrame publishes them with their
 * clear colour as the last frame, which stays readable until the next EndFrame.
 */
#include "engine/render/HeadlessRenderDevice.h"

#include <glm/common.hpp>

#include "engine/core/Log.h"
#include "engine/render/HeadlessTexture.h"

namespace engine {

HeadlessRenderDevice::HeadlessRenderDevice(glm::ivec2 drawableSize) { SetDrawableSize(drawableSize); }

std::shared_ptr<Texture> HeadlessRenderDevice::CreateTexture(const std::string& name, const Image& pixels,
                                                             bool mipmaps) {
  RequireWellFormed(pixels, name);
  ++texturesCreated_;
  return std::make_shared<HeadlessTexture>(name, pixels, mipmaps);
}

std::shared_ptr<Texture> HeadlessRenderDevice::CreateTextureWhenReady(const std::string& name,
                                                                      glm::ivec2 size, bool mipmaps,
                                                                      PixelsInTheMaking pixels,
                                                                      TextureDetail /*detail*/) {
  // Tests look at what a loaded sprite holds right after loading it: the pixels are waited for now.
  const DecodedPixels& decoded = pixels.get();
  // The null test comes first because the sizes are read through the pointer. A failure returns
  // null and is not counted, so callers must be ready for no texture.
  if (!decoded.pixels || decoded.pixels->width != size.x || decoded.pixels->height != size.y) {
    Log::Warning(
        "The texture \"" + name + "\" is not made: " +
        (decoded.pixels ? std::string("its pixels are not of the size announced") : decoded.failure));
    return nullptr;
  }
  ++texturesCreated_;
  return std::make_shared<HeadlessTexture>(name, *decoded.pixels, mipmaps);
}

void HeadlessRenderDevice::UpdateTexture(Texture& texture, const Image& pixels) {
  RequireSameSize(texture, pixels);
  ++textureUpdates_;
  // A texture of another type still counts as an update but keeps its pixels.
  if (auto* headless = dynamic_cast<HeadlessTexture*>(&texture)) headless->SetPixels(pixels);
}

// Each side is clamped by itself: (0, 600) becomes (1, 600), so an aspect ratio never divides by
// zero.
void HeadlessRenderDevice::SetDrawableSize(glm::ivec2 size) { drawableSize_ = glm::max(size, glm::ivec2(1)); }

void HeadlessRenderDevice::BeginFrame(const Color& clear) {
  // Commands of a frame that was begun but not ended are dropped here.
  frame_.clear();
  clear_ = clear;
}

void HeadlessRenderDevice::Draw(const DrawCommand& command) { frame_.push_back(command); }

void HeadlessRenderDevice::EndFrame() {
  // Swapping publishes the list without copying its commands; the clear then empties the previous
  // frame's list for reuse.
  lastFrame_.swap(frame_);
  frame_.clear();
  lastClear_ = clear_;
  ++finishedFrames_;
}

// The labels are copies in draw order, so later frames do not change them.
std::vector<std::string> HeadlessRenderDevice::LastFrameLabels() const {
  std::vector<std::string> labels;
  labels.reserve(lastFrame_.size());
  for (const DrawCommand& command : lastFrame_) labels.push_back(command.label);
  return labels;
}

}  // namespace engine
