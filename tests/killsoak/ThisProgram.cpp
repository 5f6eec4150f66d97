/*
 * Reads the path from Linux's /proc/self/exe link; read_symlink throws when that fails.
 */
#include "tests/killsoak/ThisProgram.h"

namespace killsoak {

std::filesystem::path ThisProgram() { return std::filesystem::read_symlink("/proc/self/exe"); }

}  // namespace killsoak
