/*
 * Loads sprites through the current sprite loader and turns a null result into an exception, so
 * callers never have to check what they get.
 */
#include "scene/TableArt.h"

#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteLoader.h"
#include "engine/resources/MissingResource.h"
#include "engine/resources/Resources.h"

namespace scene {

namespace {
// The path carries no extension; the message adds the data folder and .png to show the whole file
// name that was looked for.
std::shared_ptr<engine::Sprite> Checked(std::shared_ptr<engine::Sprite> sprite, std::string_view path) {
  if (sprite == nullptr) {
    throw engine::MissingResource("The table's art \"" + std::string(path) + "\" is missing (looked for " +
                                  (engine::Resources::DataFolder() / path).string() + ".png)");
  }
  return sprite;
}
}  // namespace

std::shared_ptr<engine::Sprite> TableArt::Require(std::string_view path) {
  return Checked(engine::SpriteLoader::Current().Load(path), path);
}

std::shared_ptr<engine::Sprite> TableArt::RequireDeferred(std::string_view path) {
  return Checked(engine::SpriteLoader::Current().LoadDeferred(path), path);
}

}  // namespace scene
