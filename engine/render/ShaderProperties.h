#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/render/RenderDevice.h"

namespace engine {

// The named properties each shader understands, with the values a fresh material starts from. The GL device
// resets every one of them before each draw, so a property one command set never leaks into the next.
namespace shader_property {
inline constexpr const char* PROGRESS = "_Progress";  // DISSOLVE: 1 whole .. 0 gone
// DISSOLVE: where in its noise the burn pattern is taken from, so that faces burning side by side differ.
inline constexpr const char* NOISE_OFFSET = "_NoiseOffset";
inline constexpr const char* ROTATION = "_Rotation";         // SKY: degrees about the vertical axis
inline constexpr const char* COLOR_TOP = "_ColorTop";        // SKY: base gradient colour looking up
inline constexpr const char* COLOR_BOTTOM = "_ColorBottom";  // SKY: base gradient colour looking down
// The nebula's colours; each one's alpha is how strongly it shows over the base.
inline constexpr const char* NEBULA_HAZE = "_NebulaHaze";    // SKY: the thin outer haze
inline constexpr const char* NEBULA_CLOUD = "_NebulaCloud";  // SKY: the body, mixed with the haze
inline constexpr const char* NEBULA_CORE = "_NebulaCore";    // SKY: the densest parts
}  // namespace shader_property

struct ShaderDefaults {
  std::vector<std::pair<std::string, float>> floats;
  std::vector<std::pair<std::string, Color>> colors;
};

const ShaderDefaults& DefaultsFor(ShaderKind shader);

}  // namespace engine
