#pragma once

#include <array>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/resources/MissingResource.h"

namespace engine {

// Resources are named by a path inside the data folder without an extension ("Databases/GameFlavor"),
// so that the file kind can change without touching the callers. Paths that would lead outside the data
// folder (absolute ones, any "..") are refused with a line in the log.
class Resources {
 public:
  // The folder set by SetDataFolder, else $VELMORA_DATA_DIR, else "data" beside the executable, else the
  // installed "../share/velmora/data" from the executable's folder, else the build tree's data folder.
  static std::filesystem::path DataFolder();
  // An empty folder returns to the lookup above.
  static void SetDataFolder(std::filesystem::path folder);

  // The first existing file of path + extension, in the order given; an empty path when there is none.
  static std::filesystem::path Find(std::string_view pathWithoutExtension,
                                    std::initializer_list<std::string_view> extensions);

  // Text resources are looked for as .json, then .txt, then .html.
  static std::optional<std::string> LoadText(std::string_view path);
  // Throws MissingResource when the resource is missing or unreadable.
  static std::string RequireText(std::string_view path);

  // Throws MissingResource when the resource is missing, unreadable or not a whole record.
  template <JsonRecord Record>
  static Record RequireRecord(std::string_view path) {
    const std::filesystem::path file = RequireFile(path, TEXT_EXTENSIONS);
    Record record;
    const JsonReadResult result = Json::Read(ReadRequired(path, file), record);
    if (!result) throw MissingResource(DamagedMessage(path, file, result.reason));
    return record;
  }

 private:
  static constexpr std::array<std::string_view, 3> TEXT_EXTENSIONS = {".json", ".txt", ".html"};

  static std::filesystem::path FindAmong(std::string_view path, std::span<const std::string_view> extensions);
  static std::filesystem::path RequireFile(std::string_view path,
                                           std::span<const std::string_view> extensions);
  static std::string ReadRequired(std::string_view path, const std::filesystem::path& file);
  static std::string DamagedMessage(std::string_view path, const std::filesystem::path& file,
                                    const std::string& reason);
};

}  // namespace engine
