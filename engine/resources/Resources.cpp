/*
 * Finds files in the data folder by a path without extension and reads them as text. Lookups go
 * through FindAmong, which refuses a path leading outside before it looks for a file, then tries
 * the extensions in order. LoadText answers a failure with nullopt, the Require methods with a
 * MissingResource that names the path. The data folder is worked out anew on each lookup, so a
 * changed choice counts from the next one.
 */
#include "engine/resources/Resources.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr const char* OUTSIDE_RULE = "a resource path is relative and stays inside the data folder";

// Empty means that none was chosen, and DataFolder goes on to the environment.
std::filesystem::path& ChosenDataFolder() {
  static std::filesystem::path folder;
  return folder;
}

bool LeadsOutside(std::string_view path) {
  if (path.empty() || path.front() == '/') return true;
  // Backslashes would be separators on some systems and a plain character on others.
  if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return true;
  std::size_t start = 0;
  // Compares whole segments, so "a/../b" is caught while "a..b" passes. After a trailing slash
  // start equals the size, which substr still accepts; one further it would throw.
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    if (path.substr(start, end - start) == "..") return true;
    start = end + 1;
  }
  return false;
}

bool Refused(std::string_view path) {
  if (!LeadsOutside(path)) return false;
  Log::Warning("Resource path \"" + std::string(path) + "\" refused: " + OUTSIDE_RULE);
  return true;
}

std::optional<std::string> ReadWhole(const std::filesystem::path& file) {
  // Binary keeps the bytes as they are, without newline translation. An empty file gives an empty
  // string, not nullopt.
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return text;
}

// Only the first extension joins the path, as in "data/Notes.json, .txt, .html".
std::string ListOfLookedFor(std::string_view path, std::span<const std::string_view> extensions) {
  std::string list = (Resources::DataFolder() / path).string();
  for (std::size_t i = 0; i < extensions.size(); ++i) {
    if (i > 0) list += ", ";
    list += extensions[i];
  }
  return list;
}

}  // namespace

std::filesystem::path Resources::DataFolder() {
  if (!ChosenDataFolder().empty()) return ChosenDataFolder();
  const char* fromEnvironment = std::getenv("VELMORA_DATA_DIR");
  if (fromEnvironment != nullptr && *fromEnvironment != '\0') return fromEnvironment;
  // SDL hands over the string, so it is copied into a path before being freed; it may be null.
  if (char* base = SDL_GetBasePath()) {
    const std::filesystem::path executableFolder(base);
    SDL_free(base);
    // Beside the executable in a build or an unpacked folder; where `cmake --install` puts it (bin/ and
    // share/velmora/data under one prefix) wherever that prefix is.
    for (const std::filesystem::path& candidate :
         {executableFolder / "data", executableFolder / ".." / "share" / "velmora" / "data"}) {
      // With an error code the test does not throw on a folder it cannot examine, and the next
      // candidate gets its turn.
      std::error_code unknown;
      if (std::filesystem::is_directory(candidate, unknown)) return candidate.lexically_normal();
    }
  }
  // Returned without checking that it exists; if it does not, lookups simply find no file.
  return VELMORA_BUILD_DATA_DIR;
}

void Resources::SetDataFolder(std::filesystem::path folder) { ChosenDataFolder() = std::move(folder); }

std::filesystem::path Resources::Find(std::string_view pathWithoutExtension,
                                      std::initializer_list<std::string_view> extensions) {
  return FindAmong(pathWithoutExtension, std::span(extensions.begin(), extensions.size()));
}

std::filesystem::path Resources::FindAmong(std::string_view path,
                                           std::span<const std::string_view> extensions) {
  if (Refused(path)) return {};
  // Extensions are appended to the string, not set with replace_extension, which would turn "v1.5"
  // into "v1.png" instead of "v1.5.png".
  const std::string base = (DataFolder() / path).string();
  for (std::string_view extension : extensions) {
    std::filesystem::path candidate = base + std::string(extension);
    std::error_code unknown;
    if (std::filesystem::is_regular_file(candidate, unknown)) return candidate;
  }
  return {};
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  const std::filesystem::path file = FindAmong(path, TEXT_EXTENSIONS);
  if (file.empty()) return std::nullopt;
  std::optional<std::string> text = ReadWhole(file);
  // A missing file stays silent here, but one that was found and cannot be opened leaves a line in
  // the log.
  if (!text) Log::Warning("Resource file " + file.string() + " exists but cannot be read");
  return text;
}

std::string Resources::RequireText(std::string_view path) {
  return ReadRequired(path, RequireFile(path, TEXT_EXTENSIONS));
}

std::filesystem::path Resources::RequireFile(std::string_view path,
                                             std::span<const std::string_view> extensions) {
  // Tested ahead of FindAmong, which would log the refusal and return an empty path, to be
  // reported below as a missing file.
  if (LeadsOutside(path)) {
    throw MissingResource("Refused resource path \"" + std::string(path) + "\" (" + OUTSIDE_RULE + ")");
  }
  std::filesystem::path file = FindAmong(path, extensions);
  if (file.empty()) {
    throw MissingResource("Missing resource \"" + std::string(path) + "\" (looked for " +
                          ListOfLookedFor(path, extensions) + ")");
  }
  return file;
}

std::string Resources::ReadRequired(std::string_view path, const std::filesystem::path& file) {
  std::optional<std::string> text = ReadWhole(file);
  if (!text)
    throw MissingResource("Unreadable resource \"" + std::string(path) + "\" (" + file.string() + ")");
  return *std::move(text);
}

std::string Resources::DamagedMessage(std::string_view path, const std::filesystem::path& file,
                                      const std::string& reason) {
  return "Damaged resource \"" + std::string(path) + "\" (" + file.string() + ": " + reason + ")";
}

}  // namespace engine
