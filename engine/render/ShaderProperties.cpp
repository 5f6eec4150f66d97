#include "engine/render/ShaderProperties.h"

namespace engine {

const ShaderDefaults& DefaultsFor(ShaderKind shader) {
  static const ShaderDefaults none;
  static const ShaderDefaults dissolve{{{shader_property::PROGRESS, 1.0f}}, {}};
  // White on both ends leaves a sky image as it is; a gradient sky sets its own colours.
  static const ShaderDefaults sky{
      {{shader_property::ROTATION, 0.0f}},
      {{shader_property::COLOR_TOP, Color{}}, {shader_property::COLOR_BOTTOM, Color{}}}};
  switch (shader) {
    case ShaderKind::DISSOLVE:
      return dissolve;
    case ShaderKind::SKY:
      return sky;
    case ShaderKind::SPRITE:
    case ShaderKind::ADDITIVE:
      return none;
  }
  return none;
}

}  // namespace engine
