/*
 * Loads interface pictures by path through the current sprite loader, turning a null result into
 * an exception, so callers can use the returned sprite without checking it.
 */
#include "scene/ui/UiArt.h"

#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteLoader.h"
#include "engine/resources/MissingResource.h"
#include "engine/resources/Resources.h"

namespace scene {

std::shared_ptr<engine::Sprite> UiArt::Require(std::string_view path) {
  std::shared_ptr<engine::Sprite> sprite = engine::SpriteLoader::Current().Load(path);
  if (sprite == nullptr) {
    // The message adds the full path under the data folder, extension included.
    throw engine::MissingResource("The interface's art \"" + std::string(path) +
                                  "\" is missing (looked for " +
                                  (engine::Resources::DataFolder() / path).string() + ".png)");
  }
  return sprite;
}

}  // namespace scene
