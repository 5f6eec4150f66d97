#pragma once

#include <filesystem>

#include "engine/core/Component.h"

// Keys a desktop player expects that the phone game has no buttons for: Ctrl+Q quits at once (the match is
// stored first, as when the window is closed), F11 toggles fullscreen, F12 saves a screenshot, so that anyone
// can show what they see.
class DesktopShortcuts : public engine::Component {
 public:
  // ~/Pictures when it exists, otherwise the working directory.
  static std::filesystem::path ScreenshotFolder();

 protected:
  void OnFrame() override;
};
