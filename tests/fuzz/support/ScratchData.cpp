/*
 * Copies the named resources into a scratch folder as .json files while the previous data folder
 * is still in use, and only then makes the scratch folder the one that resources load from.
 */
#include "tests/fuzz/support/ScratchData.h"

#include <optional>
#include <string>

#include "engine/resources/Resources.h"
#include "tests/fuzz/support/FuzzEnvironment.h"

namespace fuzz {

namespace {
std::filesystem::path ScratchData() { return ScratchFolder() / "data"; }
}  // namespace

void UseScratchData(std::initializer_list<std::string_view> shippedResources) {
  for (std::string_view path : shippedResources) {
    const std::optional<std::string> shipped = engine::Resources::LoadText(path);
    if (!shipped) throw engine::MissingResource("The fuzz target needs the shipped " + std::string(path));
    PutResource(path, *shipped);
  }
  // Switched last, since LoadText above has to read the shipped files.
  engine::Resources::SetDataFolder(ScratchData());
}

void PutResource(std::string_view path, std::string_view content) {
  WriteFile(ScratchData() / (std::string(path) + ".json"), content);
}

}  // namespace fuzz
