#pragma once

#include <filesystem>

#include "engine/render/RenderDevice.h"

namespace engine {

class Screenshot {
 public:
  // Saves the device's last finished frame as a PNG, making the folder if needed. False, with one line
  // in the log, when there is no frame to read (the headless device has no pixels) or the file cannot
  // be written.
  static bool Capture(RenderDevice& device, const std::filesystem::path& file);
};

}  // namespace engine
