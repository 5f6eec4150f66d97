#pragma once

#include "engine/render/RenderDevice.h"

namespace engine {

// GLSL 330 core sources. Textures hold premultiplied colour and every shader writes premultiplied colour,
// blended with (ONE, ONE_MINUS_SRC_ALPHA); additive light is premultiplied colour with zero alpha, so it
// shares the blend state and needs no switch between batches.
struct GlShaderSource {
  const char* vertex;
  const char* fragment;
};

GlShaderSource ShaderSourceFor(ShaderKind shader);

}  // namespace engine
