#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/render/RenderDevice.h"

namespace engine {

// The named properties each shader understands, with the values a fresh material starts from. The GL device
// resets every one of them before each draw, so a property one command set never leaks into the next.
namespace shader_property {
inline constexpr const char* PROGRESS = "_Progress";         // DISSOLVE: 1 whole .. 0 gone
inline constexpr const char* ROTATION = "_Rotation";         // SKY: degrees about the vertical axis
inline constexpr const char* COLOR_TOP = "_ColorTop";        // SKY: gradient colour straight up
inline constexpr const char* COLOR_BOTTOM = "_ColorBottom";  // SKY: gradient colour straight down
}  // namespace shader_property

struct ShaderDefaults {
  std::vector<std::pair<std::string, float>> floats;
  std::vector<std::pair<std::string, Color>> colors;
};

const ShaderDefaults& DefaultsFor(ShaderKind shader);

}  // namespace engine
