#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <SDL.h>

#include <array>
#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "app/VelmoraApp.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteRenderer.h"
#include "game/animation/CameraAnimation.h"
#include "game/animation/EndGameAnimation.h"
#include "game/screens/IGameScreenEvents.h"
#include "game/table/Card.h"
#include "game/table/Deck.h"
#include "game/table/Foundation.h"
#include "game/table/GameHandler.h"
#include "game/table/TableSpots.h"
#include "tests/e2e/WindowMatch.h"
#include "tests/e2e/WonTable.h"
#include "tests/scenario/AppOptions.h"
#include "tests/scenario/LineReferee.h"
#include "tests/scenario/MainScreenEntry.h"
#include "tests/scenario/ScenarioMouse.h"
#include "tests/scenario/WinningLine.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using e2e::Celebration;
using game::EndGameAnimation;
using ::testing::IsEmpty;

// Until the game screen exists, its hand-over to the end-of-match screen happens at once, as the game
// tests' stand-in does it.
class AtOnceEndOfMatch : public game::IGameScreenEvents {
 public:
  void ShowNoMoreTips() override {}
  void ShowNoMoreValidMovesMagicWand() override {}
  void ShowNoMoreMovementsToUndo() override {}
  void ShowAutoCompletePopup() override {}
  void OnEndGame(std::function<void()> animationStartAction,
                 std::function<void()> animationEndAction) override {
    animationStartAction();
    animationEndAction();
  }
};

struct WindowShape {
  const char* name;
  glm::ivec2 size;
};

// A phone held upright and a desktop window; the virtual screen of the tests is large enough for both.
// A phone's screen only: each celebration is many seconds of software-drawn frames, and the desktop's
// shape doubles the whole suite's longest test for pictures the phone's already show.
const std::array<WindowShape, 1> SHAPES{{{"1080x2220", {1080, 2220}}}};

// The winning line played in a real window to the won table, then each of the five celebrations over a
// won table in turn, each picked by its seed and pictured at 0.5 s, 2 s and 5 s.
class EndGameCelebrationsTest : public ::testing::Test {
 protected:
  EndGameCelebrationsTest()
      : app_(scenario::WindowOptions(folder_.Path() / "preferences.db")),
        deal_(scenario::TheWinningLine()),
        referee_(app_),
        mouse_(app_) {
    app_.Match().gameScreenEvents = &endOfMatch_;
    // With the stand-in there is no results screen to fill: the win only celebrates.
    app_.Match().endGameScreenEvents = nullptr;
  }

  EndGameAnimation& EndGame() { return e2e::EndGame(app_); }

  void Resize(glm::ivec2 size) {
    SDL_SetWindowSize(app_.GetRuntime().GetWindow()->Handle(), size.x, size.y);
    for (int frame = 0; frame < 600 && app_.GetRuntime().Device().DrawableSize() != size; ++frame)
      mouse_.StepFrame();
    ASSERT_EQ(app_.GetRuntime().Device().DrawableSize(), size) << "the window did not take its size";
  }

  // Steps the game's clock until `seconds` have passed since `from`.
  void RunUntil(double from, double seconds) {
    while (engine::Time::SinceStart() - from < seconds - 1e-6) mouse_.StepFrame();
  }

  void WinTheTableAgain() {
    e2e::PutEveryCardHome(app_, [this] { mouse_.StepFrame(); });
  }

  engine::TemporaryFolder folder_;
  VelmoraApp app_;
  scenario::WinningLineDeal deal_;
  scenario::LineReferee referee_;
  scenario::ScenarioMouse mouse_;
  AtOnceEndOfMatch endOfMatch_;
};

TEST_F(EndGameCelebrationsTest, EachCelebrationPlaysOverAWonTableInAWindow) {
  ASSERT_TRUE(scenario::PlayFromMainScreen(app_)) << "the deal did not come to rest";
  for (const scenario::Move& move : scenario::TheWinningLine().moves) {
    SCOPED_TRACE(scenario::Describe(move));
    ASSERT_THAT(referee_.Play(mouse_, move), IsEmpty());
  }
  EXPECT_THAT(referee_.WinFaults(), IsEmpty());
  // The won match itself started a celebration.
  RunUntil(engine::Time::SinceStart(), 0.5);
  EXPECT_TRUE(EndGame().currentAnimationsID.has_value() || e2e::Drifting(EndGame(), *app_.Table().deck))
      << "the win started no celebration";
  e2e::SaveScreenshot(app_, "endgame_won_match.png");

  for (const WindowShape& shape : SHAPES) {
    SCOPED_TRACE(shape.name);
    Resize(shape.size);
    for (const Celebration& celebration : e2e::Celebrations()) {
      SCOPED_TRACE(celebration.name);
      WinTheTableAgain();
      engine::Random::InitState(celebration.seed);
      EndGame().StartRandomEndGameAnimation(*app_.Table().deck, *app_.Table().tableSpots);
      const double started = engine::Time::SinceStart();
      for (const auto& [seconds, label] :
           {std::pair{0.5, "0.5s"}, std::pair{2.0, "2s"}, std::pair{5.0, "5s"}}) {
        RunUntil(started, seconds);
        e2e::SaveScreenshot(
            app_, std::string("endgame_") + shape.name + "_" + celebration.name + "_" + label + ".png");
      }
      EXPECT_TRUE(celebration.playing(EndGame(), *app_.Table().deck));
    }
  }
}

}  // namespace
