#pragma once

#include <optional>

#include "engine/render/RenderDevice.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiQuad.h"

namespace engine::ui {

// Cuts quads to a screen rectangle on the CPU and appends the triangles that remain to a draw command.
// Texture coordinates and colours are carried along exactly, so a clipped picture is the same picture
// with its outside missing; any device draws it, with no scissor state to agree on.
class QuadClipper {
 public:
  static void Append(const UiQuad& quad, const std::optional<Rect>& clip, DrawCommand& command);
};

}  // namespace engine::ui
