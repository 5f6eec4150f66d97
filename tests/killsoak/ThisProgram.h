#pragma once

#include <filesystem>

namespace killsoak {

// The running executable, which the soak spawns again in its child role.
std::filesystem::path ThisProgram();

}  // namespace killsoak
