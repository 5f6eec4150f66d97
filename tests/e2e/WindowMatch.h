#pragma once

#include <filesystem>
#include <string>

#include "engine/platform/Runtime.h"

class VelmoraApp;

namespace e2e {

// The real app in a real window on a preferences file of the test's own.
engine::Runtime::Options WindowOptions(const std::filesystem::path& preferencesFile);

// The match is ready for the player and nothing moves: no card held or flying, no tween on a card, the stock
// and waste open, and every pile's top card (if any) face up.
bool TableAtRest(VelmoraApp& app);

// Steps frames until the table is at rest, with a generous limit, then lets the input gates' real-time
// intervals pass so that the next action is accepted.
void WaitUntilAtRest(VelmoraApp& app);

void SaveScreenshot(VelmoraApp& app, const std::string& fileName);

}  // namespace e2e
