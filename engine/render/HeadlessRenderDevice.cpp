#include "engine/render/HeadlessRenderDevice.h"

#include <algorithm>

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
                                                                      PixelsInTheMaking pixels) {
  // Tests look at what a loaded sprite holds right after loading it: the pixels are waited for now.
  const DecodedPixels& decoded = pixels.get();
  ++texturesCreated_;
  if (decoded.pixels && decoded.pixels->width == size.x && decoded.pixels->height == size.y)
    return std::make_shared<HeadlessTexture>(name, *decoded.pixels, mipmaps);
  Log::Warning("The texture \"" + name + "\" is left transparent: " +
               (decoded.pixels ? std::string("its pixels are not of the size announced") : decoded.failure));
  const std::size_t bytes = static_cast<std::size_t>(std::max(size.x, 1)) * std::max(size.y, 1) * 4;
  return std::make_shared<HeadlessTexture>(
      name, Image{std::max(size.x, 1), std::max(size.y, 1), std::vector<std::uint8_t>(bytes, 0)}, mipmaps);
}

void HeadlessRenderDevice::UpdateTexture(Texture& texture, const Image& pixels) {
  RequireSameSize(texture, pixels);
  ++textureUpdates_;
  if (auto* headless = dynamic_cast<HeadlessTexture*>(&texture)) headless->SetPixels(pixels);
}

void HeadlessRenderDevice::SetDrawableSize(glm::ivec2 size) { drawableSize_ = glm::max(size, glm::ivec2(1)); }

void HeadlessRenderDevice::BeginFrame(const Color& clear) {
  frame_.clear();
  clear_ = clear;
}

void HeadlessRenderDevice::Draw(const DrawCommand& command) { frame_.push_back(command); }

void HeadlessRenderDevice::EndFrame() {
  lastFrame_.swap(frame_);
  frame_.clear();
  lastClear_ = clear_;
  ++finishedFrames_;
}

std::vector<std::string> HeadlessRenderDevice::LastFrameLabels() const {
  std::vector<std::string> labels;
  labels.reserve(lastFrame_.size());
  for (const DrawCommand& command : lastFrame_) labels.push_back(command.label);
  return labels;
}

}  // namespace engine
