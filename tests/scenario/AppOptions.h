#pragma once

#include <filesystem>

#include "engine/platform/Runtime.h"

namespace scenario {

// The whole app on the headless runtime, on a preferences file of the caller's own (a fresh temporary one
// when empty).
engine::Runtime::Options HeadlessOptions(const std::filesystem::path& preferencesFile = {});

// The whole app in a real window, on a preferences file of the caller's own.
engine::Runtime::Options WindowOptions(const std::filesystem::path& preferencesFile);

}  // namespace scenario
