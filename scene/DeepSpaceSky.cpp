#include "scene/DeepSpaceSky.h"

#include "engine/render/Material.h"

namespace scene {

// The sky shader's own defaults are this background's palette.
std::shared_ptr<engine::Material> MakeDeepSpaceSky() {
  return std::make_shared<engine::Material>(engine::ShaderKind::SKY);
}

}  // namespace scene
