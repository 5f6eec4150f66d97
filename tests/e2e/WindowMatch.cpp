/*
 * Turns the true-or-false results of the scenario helpers and the screenshot capture into fatal
 * test failures with a message.
 */
#include "tests/e2e/WindowMatch.h"

#include <gtest/gtest.h>

#include "app/VelmoraApp.h"
#include "engine/render/Screenshot.h"
#include "tests/scenario/MainScreenEntry.h"
#include "tests/scenario/TableRest.h"

namespace e2e {

void PlayFromMainScreen(VelmoraApp& app) {
  // A fatal assertion returns from this function only; the calling test carries on unless it
  // checks for the failure itself.
  ASSERT_TRUE(scenario::PlayFromMainScreen(app)) << "Play on the main screen did not bring a match to rest";
}

void WaitUntilAtRest(VelmoraApp& app) {
  ASSERT_TRUE(scenario::WaitUntilAtRest(app)) << "the table did not come to rest";
}

void SaveScreenshot(VelmoraApp& app, const std::string& fileName) {
  const auto file = std::filesystem::path(VELMORA_SCREENSHOT_DIR) / fileName;
  ASSERT_TRUE(engine::Screenshot::Capture(app.GetRuntime().Device(), file)) << file;
}

}  // namespace e2e
