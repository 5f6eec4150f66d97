/*
 * Saves the device's frame as a PNG, checking the pixels before it touches the disk, so a missing
 * frame leaves no empty folder behind.
 */
#include "engine/render/Screenshot.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/render/PngFile.h"

namespace engine {

bool Screenshot::Capture(RenderDevice& device, const std::filesystem::path& file) {
  const Image frame = device.ReadPixels();
  if (!frame.IsWellFormed()) {
    Log::Warning("No screenshot " + file.string() + ": the device has no finished frame to read");
    return false;
  }
  if (file.has_parent_path()) {
    std::error_code error;
    // A failure here throws no filesystem error; without the folder SavePng fails and Capture
    // returns false.
    std::filesystem::create_directories(file.parent_path(), error);
  }
  if (!SavePng(frame, file)) return false;
  Log::Info("Screenshot saved to " + file.string());
  return true;
}

}  // namespace engine
