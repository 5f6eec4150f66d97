#pragma once

#include <string>

class VelmoraApp;

namespace e2e {

// Waits, stepping frames, until the table is at rest and the input gates accept the next action; fails the
// test when it does not come to rest.
void WaitUntilAtRest(VelmoraApp& app);
// Play on the main screen, clicked with the mouse (Yes, when a stored match is offered), then the same wait.
void PlayFromMainScreen(VelmoraApp& app);

void SaveScreenshot(VelmoraApp& app, const std::string& fileName);

}  // namespace e2e
