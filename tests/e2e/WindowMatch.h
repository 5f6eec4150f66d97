#pragma once

#include <filesystem>
#include <string>

#include "engine/platform/Runtime.h"

class VelmoraApp;

namespace e2e {

// The real app in a real window on a preferences file of the test's own.
engine::Runtime::Options WindowOptions(const std::filesystem::path& preferencesFile);

// Waits, stepping frames, until the table is at rest and the input gates accept the next action; fails the
// test when it does not come to rest.
void WaitUntilAtRest(VelmoraApp& app);

void SaveScreenshot(VelmoraApp& app, const std::string& fileName);

}  // namespace e2e
