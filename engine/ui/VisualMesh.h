#pragma once

#include <vector>

#include "engine/render/RenderDevice.h"
#include "engine/ui/UiQuad.h"

namespace engine::ui {

// What one visual draws in a frame: quads sharing one texture (none draws plain colour).
struct VisualMesh {
  const Texture* texture = nullptr;
  std::vector<UiQuad> quads;
};

}  // namespace engine::ui
