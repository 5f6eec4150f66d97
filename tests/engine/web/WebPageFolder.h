#pragma once

#include <filesystem>
#include <string>

#include "engine/resources/Resources.h"
#include "tests/support/TemporaryFolder.h"

namespace engine::web {

// A data folder of its own for pages written by a test, sharing the build's fonts.
class WebPageFolder {
 public:
  WebPageFolder() {
    std::filesystem::create_directory_symlink(std::filesystem::absolute(Resources::DataFolder() / "Fonts"),
                                              folder_.Path() / "Fonts");
    Resources::SetDataFolder(folder_.Path());
  }
  WebPageFolder(const WebPageFolder&) = delete;
  WebPageFolder& operator=(const WebPageFolder&) = delete;
  ~WebPageFolder() { Resources::SetDataFolder({}); }

  // Writes a page under "pages/" and returns its resource path.
  std::string Write(const std::string& name, const std::string& html) const {
    TemporaryFolder::WriteFile(folder_.Path() / "pages" / name, html);
    return "pages/" + name;
  }

 private:
  TemporaryFolder folder_;
};

}  // namespace engine::web
