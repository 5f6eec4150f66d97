#include "engine/render/ShaderProperties.h"

namespace engine {

const ShaderDefaults& DefaultsFor(ShaderKind shader) {
  static const ShaderDefaults none;
  static const ShaderDefaults dissolve{
      {{shader_property::PROGRESS, 1.0f}, {shader_property::NOISE_OFFSET, 0.0f}}, {}};
  // A deep night: near-black blue above, a little violet below, and a nebula faint enough that the cards in
  // front of it keep all the contrast.
  static const ShaderDefaults sky{{{shader_property::ROTATION, 0.0f}},
                                  {{shader_property::COLOR_TOP, Color{0.012f, 0.016f, 0.05f, 1.0f}},
                                   {shader_property::COLOR_BOTTOM, Color{0.035f, 0.02f, 0.075f, 1.0f}},
                                   {shader_property::NEBULA_HAZE, Color{0.16f, 0.3f, 0.72f, 0.34f}},
                                   {shader_property::NEBULA_CLOUD, Color{0.42f, 0.2f, 0.72f, 0.32f}},
                                   {shader_property::NEBULA_CORE, Color{0.9f, 0.3f, 0.68f, 0.28f}}}};
  switch (shader) {
    case ShaderKind::DISSOLVE:
      return dissolve;
    case ShaderKind::SKY:
      return sky;
    case ShaderKind::SPRITE:
    case ShaderKind::ADDITIVE:
    case ShaderKind::SHADOW:
      return none;
  }
  return none;
}

}  // namespace engine
