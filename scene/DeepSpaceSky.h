#pragma once

#include <memory>

namespace engine {
class Material;
}

namespace scene {

// The sky of the animated deep-space background: stars and a soft nebula drawn by the sky shader from the
// view direction alone, so it needs no art and fits every screen. Each call makes a fresh material; set it as
// the main camera's sky and let game::SkyboxAnimation turn it. The table's pattern for this background is
// clear, so the sky shows through it.
std::shared_ptr<engine::Material> MakeDeepSpaceSky();

}  // namespace scene
