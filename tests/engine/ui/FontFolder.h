#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/resources/Resources.h"

namespace engine::ui {

// A data folder holding the system's DejaVu Sans and its bold cut, so that text tests do not depend on the
// build having copied its fonts yet.
class FontFolder {
 public:
  static constexpr const char* FONT = "Fonts/DejaVuSans";
  static constexpr const char* BOLD_FONT = "Fonts/DejaVuSans-Bold";

  FontFolder() {
    const std::filesystem::path system = "/usr/share/fonts/truetype/dejavu";
    // One folder per process: the test runner may run many of these programs at once.
    folder_ = std::filesystem::temp_directory_path() / ("velmora-ui-fonts-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_ / "Fonts");
    for (const char* file : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
      std::filesystem::copy_file(system / file, folder_ / "Fonts" / file,
                                 std::filesystem::copy_options::overwrite_existing);
    }
    Resources::SetDataFolder(folder_);
  }
  FontFolder(const FontFolder&) = delete;
  FontFolder& operator=(const FontFolder&) = delete;
  ~FontFolder() {
    Resources::SetDataFolder({});
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

 private:
  std::filesystem::path folder_;
};

}  // namespace engine::ui
