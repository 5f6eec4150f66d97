/*
 * Holds the one current device of the program and the checks that throw before a device touches
 * pixels.
 */
#include "engine/render/RenderDevice.h"

#include <stdexcept>
#include <string>

namespace engine {

namespace {
// Returns the pointer by reference, so that the same function serves reading and setting. As a
// local static it is ready whenever it is first asked for.
RenderDevice*& CurrentDevice() {
  static RenderDevice* current = nullptr;
  return current;
}
}  // namespace

RenderDevice& RenderDevice::Current() {
  if (CurrentDevice() == nullptr) throw std::logic_error("No render device is current");
  return *CurrentDevice();
}

bool RenderDevice::HasCurrent() { return CurrentDevice() != nullptr; }

// The device is not owned: set nullptr or another device before destroying it, or Current() refers
// to a dead object.
void RenderDevice::SetCurrent(RenderDevice* device) { CurrentDevice() = device; }

void RenderDevice::RequireWellFormed(const Image& pixels, const std::string& textureName) {
  if (pixels.IsWellFormed()) return;
  throw std::invalid_argument("Texture \"" + textureName + "\": " + std::to_string(pixels.width) + " x " +
                              std::to_string(pixels.height) + " pixels do not match " +
                              std::to_string(pixels.rgba.size()) + " bytes of RGBA");
}

void RenderDevice::RequireSameSize(const Texture& texture, const Image& pixels) {
  // Comes first because matching sides alone say nothing about the number of bytes.
  RequireWellFormed(pixels, texture.Name());
  if (pixels.width == texture.Width() && pixels.height == texture.Height()) return;
  throw std::invalid_argument("Texture \"" + texture.Name() + "\" is " + std::to_string(texture.Width()) +
                              " x " + std::to_string(texture.Height()) + "; an update cannot resize it");
}

}  // namespace engine
