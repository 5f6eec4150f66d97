/*
 * Checks the F10 key, which writes the solver's winning line for the dealt table to the log. The
 * expected line comes from a solver run on the seed in the test itself, so the key passes only if
 * it reads the table as that same deal. The captured log is cleared just before the key, since the
 * counts take in all lines captured up to then.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "app/SolverLineKey.h"
#include "app/VelmoraApp.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/solver/KlondikeSolver.h"
#include "game/solver/SolverDeal.h"
#include "tests/scenario/AppOptions.h"
#include "tests/scenario/MainScreenEntry.h"
#include "tests/scenario/ScenarioMouse.h"
#include "tests/scenario/TableRest.h"
#include "tests/scenario/WinningLine.h"
#include "tests/support/TemporaryFolder.h"

namespace {

// The whole app dealing the winning line's seed, with the key the development build wires (the test wires it
// as the app does when the app has none).
class SolverLineKeyTest : public ::testing::Test {
 protected:
  SolverLineKeyTest() : app_(scenario::HeadlessOptions(folder_.Path() / "preferences.db")) {
    engine::Scene& scene = app_.GetRuntime().GetScene();
    // Looked up by name first, because a second key object would answer F10 too and double the
    // logged lines.
    if (scene.Find(KEY_OBJECT) == nullptr)
      scene.CreateObject(KEY_OBJECT).AddComponent<SolverLineKey>(app_.Match(), *app_.Table().tableSpots);
  }

  static constexpr const char* KEY_OBJECT = "Solver Line Key";

  int LoggedLines(std::string_view fragment) const {
    int count = 0;
    // The comparison adds 1 or 0, so a line counts once however often it holds the fragment.
    for (const engine::Log::Line& line : engine::Log::Captured())
      count += line.text.find(fragment) != std::string::npos;
    return count;
  }

  engine::TemporaryFolder folder_;
  VelmoraApp app_;
  // Made before a test presses play, so that the match is dealt from the line's seed.
  scenario::WinningLineDeal deal_{scenario::TheWinningLine()};
  scenario::ScenarioMouse keyboard_{app_};
};

TEST_F(SolverLineKeyTest, F10WritesTheWinningLineOfTheDealtTable) {
  ASSERT_TRUE(scenario::PlayFromMainScreen(app_));
  engine::Log::ClearCaptured();
  keyboard_.PressKey(SDLK_F10);
  const scenario::WinningLine& line = scenario::TheWinningLine();
  const game::solver::SolverResult expected =
      game::solver::KlondikeSolver(line.drawMode).Solve(game::solver::SolverDeal::FromSeed(line.seed));
  ASSERT_EQ(expected.verdict, game::solver::SolverVerdict::WINNABLE);
  EXPECT_TRUE(engine::Log::Contains("Solver: winnable in " + std::to_string(expected.line.size()) +
                                    " steps, draw 3"));
  EXPECT_TRUE(engine::Log::Contains("Solver: 1. " + expected.line.front().Describe()));
  // One line for each step and one for the heading: 100 steps would give 101.
  EXPECT_EQ(LoggedLines("Solver: "), static_cast<int>(expected.line.size()) + 1);
}

TEST_F(SolverLineKeyTest, F10WhileCardsTravelSaysSoAndSearchesNothing) {
  ASSERT_TRUE(scenario::PlayFromMainScreen(app_));
  keyboard_.PressKey(SDLK_d);
  // No wait after the draw, so its cards are still on their way when F10 comes.
  engine::Log::ClearCaptured();
  keyboard_.PressKey(SDLK_F10);
  EXPECT_TRUE(engine::Log::Contains("Solver: the table is not at rest"));
  EXPECT_EQ(LoggedLines("Solver: "), 1);
}

}  // namespace
