#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>

#include "app/VelmoraApp.h"
#include "tests/e2e/WindowMatch.h"
#include "tests/scenario/AppOptions.h"
#include "tests/scenario/LineReferee.h"
#include "tests/scenario/MainScreenEntry.h"
#include "tests/scenario/ScenarioMouse.h"
#include "tests/scenario/WinningLine.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using ::testing::IsEmpty;

// The winning line in the real app in a real window, played with SDL mouse and key events, judged move by
// move as on the headless runtime, with pictures of the deal, the middle of the match and the won table.
class PlaythroughTest : public ::testing::Test {
 protected:
  PlaythroughTest()
      : app_(scenario::WindowOptions(folder_.Path() / "preferences.db")),
        deal_(scenario::TheWinningLine()),
        referee_(app_),
        mouse_(app_) {}

  engine::TemporaryFolder folder_;
  VelmoraApp app_;
  scenario::WinningLineDeal deal_;
  scenario::LineReferee referee_;
  scenario::ScenarioMouse mouse_;
};

TEST_F(PlaythroughTest, TheWinningLinePlayedInAWindowWinsTheMatch) {
  const scenario::WinningLine& line = scenario::TheWinningLine();
  ASSERT_TRUE(scenario::PlayFromMainScreen(app_)) << "the deal did not come to rest";
  e2e::SaveScreenshot(app_, "playthrough_deal.png");

  const std::size_t middle = line.moves.size() / 2;
  for (std::size_t index = 0; index < line.moves.size(); ++index) {
    const scenario::Move& move = line.moves[index];
    SCOPED_TRACE(scenario::Describe(move));
    ASSERT_THAT(referee_.Play(mouse_, move), IsEmpty());
    if (index == middle) e2e::SaveScreenshot(app_, "playthrough_mid.png");
  }
  EXPECT_THAT(referee_.WinFaults(), IsEmpty());
  e2e::SaveScreenshot(app_, "playthrough_end.png");
}

}  // namespace
