/*
 * Drives the match clock through a headless runtime and checks counting up, counting down to a
 * limit, pausing, and when the loop has to wake. Each test writes its time limit with MakeClock,
 * which also creates the clock, then moves time with Advance or AdvanceFrames. Pausing the timer
 * stops this clock alone, while pausing the game sets the global time scale to zero.
 * Configuration, data folder and time scale are shared by the whole process, so the fixture puts
 * them back after each test.
 */
#include "game/table/GameTimeController.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Runtime.h"
#include "engine/resources/Resources.h"
#include "game/scoring/TimeUtils.h"
#include "game/settings/ProjectConfiguration.h"
#include "tests/support/TemporaryFolder.h"

namespace game {
namespace {

// A headless runtime with its preference store on a fresh file, and an edition database of one edition
// whose time limit each test chooses before it makes the clock.
class GameTimeControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Resources::SetDataFolder(folder_.Path() / "data");
    ProjectConfiguration::Reset();
    engine::Runtime::Options options;
    options.preferencesFile = folder_.Path() / "preferences.db";
    runtime_ = std::make_unique<engine::Runtime>(options);
  }

  // The runtime goes first, while the data folder it was made with is still set. Time is reset
  // because some tests end with a scale other than one.
  void TearDown() override {
    runtime_.reset();
    ProjectConfiguration::Reset();
    engine::Resources::SetDataFolder({});
    engine::Time::Reset();
  }

  // The limit is pasted into the JSON as a bare number. Edition 1 is the current one; the 77
  // seconds of edition 0 would show up in a test if the clock read the wrong entry.
  GameTimeController& MakeClock(const std::string& timeLimitInSeconds) {
    engine::TemporaryFolder::WriteFile(
        folder_.Path() / "data" / "Databases" / "GameFlavor.json",
        R"({"CurrentGameFlavor":1,"GameFlavors":[{"Flavor":0,"GameTimeLimitInSeconds":77},)"
        R"({"Flavor":1,"GameTimeLimitInSeconds":)" +
            timeLimitInSeconds + "}]}");
    return runtime_->GetScene().CreateObject("GameHandler").AddComponent<GameTimeController>();
  }

  void Advance(double seconds) { runtime_->Advance(seconds); }
  void AdvanceFrames(int frames) { runtime_->AdvanceFrames(frames); }
  // Unscaled seconds until the runtime's next wake-up.
  double WakeIn() const { return runtime_->NeedsFrame().SecondsFromNow(); }
  bool LoopIdle() const { return runtime_->NeedsFrame().IsNone(); }

 private:
  engine::TemporaryFolder folder_;
  std::unique_ptr<engine::Runtime> runtime_;
};

// The frame time is a sixtieth of a second in single precision, a little more than the exact value.
constexpr float TOLERANCE = 1e-3f;

TEST_F(GameTimeControllerTest, WithoutALimitTheClockCountsUpFromZeroOnceResumed) {
  // Both a negative limit and zero mean no limit.
  for (const char* limit : {"-1", "0"}) {
    GameTimeController& clock = MakeClock(limit);
    Advance(1);
    EXPECT_EQ(clock.CurrentTime(), 0.0f) << "limit " << limit << ": a new clock stands still";

    clock.ResumeTimer();
    Advance(90);
    EXPECT_NEAR(clock.CurrentTime(), 90.0f, TOLERANCE) << "limit " << limit;

    clock.PauseTimer();
    const float stopped = clock.CurrentTime();
    Advance(10);
    EXPECT_EQ(clock.CurrentTime(), stopped) << "limit " << limit;

    clock.ResetToDefault();
    EXPECT_EQ(clock.CurrentTime(), 0.0f) << "limit " << limit;
    // Drops the configuration of this pass, so that the next clock takes its limit from the file
    // written for it.
    ProjectConfiguration::Reset();
  }
}

TEST_F(GameTimeControllerTest, ALimitCountsDownToExactlyZeroAndRunsTheTimesUpCallbackOnce) {
  GameTimeController& clock = MakeClock("300");
  EXPECT_EQ(clock.CurrentTime(), 300.0f);
  int timesUp = 0;
  clock.SetOnTimesUp([&] { ++timesUp; });

  clock.ResumeTimer();
  // 17999 of the 18000 frames in 300 seconds, which leaves one frame, a sixtieth of a second, on
  // the clock.
  AdvanceFrames(300 * 60 - 1);
  EXPECT_NEAR(clock.CurrentTime(), 1.0f / 60, TOLERANCE);
  EXPECT_EQ(timesUp, 0);

  AdvanceFrames(1);
  EXPECT_EQ(clock.CurrentTime(), 0.0f) << "zero is reached in the frame that completes the limit";
  EXPECT_EQ(timesUp, 1);
  EXPECT_FALSE(clock.Enabled()) << "the clock stops at zero";

  // Resuming at zero must neither count further nor call back a second time.
  clock.ResumeTimer();
  Advance(1);
  EXPECT_EQ(clock.CurrentTime(), 0.0f) << "it never goes below zero";
  EXPECT_EQ(timesUp, 1) << "the callback was used up";

  clock.ResetToDefault();
  EXPECT_EQ(clock.CurrentTime(), 300.0f);
}

TEST_F(GameTimeControllerTest, AnHourOfFramesReadsAsAnHour) {
  GameTimeController& clock = MakeClock("-1");
  clock.ResumeTimer();
  // 216000 frames. Adding each frame to a single-precision total would drift by seconds here:
  // above 2048 such a number moves in steps of about 0.00024, so every added sixtieth is rounded
  // by some 0.4 percent.
  AdvanceFrames(60 * 60 * 60);
  EXPECT_NEAR(clock.CurrentTime(), 3600.0f, TOLERANCE);
  EXPECT_EQ(TimeUtils::TimeInSecondsToString(clock.CurrentTime()), "01:00:00");
}

TEST_F(GameTimeControllerTest, WithoutATimesUpCallbackTheLimitedClockJustStaysAtZero) {
  GameTimeController& clock = MakeClock("2.5");
  clock.ResumeTimer();
  Advance(3);
  EXPECT_EQ(clock.CurrentTime(), 0.0f);
  EXPECT_FALSE(clock.Enabled());
}

TEST_F(GameTimeControllerTest, TheTimesUpCallbackMayStartTheClockAgain) {
  GameTimeController& clock = MakeClock("2");
  int timesUp = 0;
  // The callback replaces itself while it is running, so the clock must not clear the stored
  // callback after the call, or the new one would be lost.
  clock.SetOnTimesUp([&] {
    ++timesUp;
    clock.ResetToDefault();
    clock.ResumeTimer();
    clock.SetOnTimesUp([&] { timesUp += 10; });
  });
  clock.ResumeTimer();
  Advance(3);
  // Two of the three seconds use up the limit, the callback sets the clock back to 2, and the last
  // second brings it down to 1.
  EXPECT_EQ(timesUp, 1);
  EXPECT_TRUE(clock.Enabled());
  EXPECT_NEAR(clock.CurrentTime(), 1.0f, TOLERANCE);

  // The clock reaches zero again after one second, and the second callback adds 10 to the 1
  // already counted. It does not restart the clock.
  Advance(2);
  EXPECT_EQ(timesUp, 11) << "the callback set from inside the first one runs the next time";
}

TEST_F(GameTimeControllerTest, LoadedTimeCountsOnInTheClocksDirection) {
  struct Case {
    const char* limit;
    float afterTwoSeconds;
  };
  // From 187, two seconds lead to 189 without a limit and to 185 with one; the loaded value is the
  // reading itself, not the time already used.
  for (const Case& c : {Case{"-1", 189.0f}, Case{"600", 185.0f}}) {
    GameTimeController& clock = MakeClock(c.limit);
    clock.Load(187);
    EXPECT_EQ(clock.CurrentTime(), 187.0f) << "limit " << c.limit;
    clock.ResumeTimer();
    Advance(2);
    EXPECT_NEAR(clock.CurrentTime(), c.afterTwoSeconds, TOLERANCE) << "limit " << c.limit;
    ProjectConfiguration::Reset();
  }
}

TEST_F(GameTimeControllerTest, PausingTheGameFreezesTheRunningClock) {
  GameTimeController& clock = MakeClock("-1");
  clock.ResumeTimer();
  Advance(1);
  const float beforePause = clock.CurrentTime();

  clock.PauseGame();
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  Advance(5);
  EXPECT_EQ(clock.CurrentTime(), beforePause);

  clock.ResumeGame();
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  Advance(1);
  EXPECT_NEAR(clock.CurrentTime(), beforePause + 1.0f, TOLERANCE);
}

TEST_F(GameTimeControllerTest, ResumingTheGameRestoresTheTimeScaleFromBeforeThePause) {
  GameTimeController& clock = MakeClock("-1");
  engine::Time::SetTimeScale(0.5f);
  clock.PauseGame();
  // Paused twice and resumed once: the single resume must bring back 0.5, so pauses are not
  // counted.
  clock.PauseGame();
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  clock.ResumeGame();
  EXPECT_EQ(engine::Time::TimeScale(), 0.5f)
      << "a second pause must not make the frozen scale the one to restore";

  clock.ResumeTimer();
  // Four seconds at half speed move the clock by two.
  Advance(4);
  EXPECT_NEAR(clock.CurrentTime(), 2.0f, TOLERANCE);
}

TEST_F(GameTimeControllerTest, ResumingTheGameWithoutAPauseSetsTheTimeScaleToOne) {
  GameTimeController& clock = MakeClock("-1");
  engine::Time::SetTimeScale(0.25f);
  // With no pause to undo there is no remembered scale, so the result is one and not the 0.25 set
  // above.
  clock.ResumeGame();
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(GameTimeControllerTest, CountingUpTheNextWholeSecondIsAboveAndTheClockNeverWakesTheLoopItself) {
  GameTimeController& clock = MakeClock("-1");
  clock.ResumeTimer();
  Advance(0.25);
  EXPECT_NEAR(clock.SecondsToNextWholeSecond(), 0.75, TOLERANCE);
  // Exactly on a whole second the answer is a full second and not zero.
  clock.Load(5.0f);
  EXPECT_NEAR(clock.SecondsToNextWholeSecond(), 1.0, TOLERANCE) << "from a whole second to the next one";
  EXPECT_TRUE(LoopIdle()) << "an unlimited clock has no moment of its own";
}

TEST_F(GameTimeControllerTest, CountingDownTheNextWholeSecondIsBelowAndTheLoopWakesWhenTheLimitRunsOut) {
  GameTimeController& clock = MakeClock("10");
  clock.ResumeTimer();
  // Leaves 10 - 2.25 = 7.75 seconds, so the next whole second below is 7, three quarters of a
  // second away.
  Advance(2.25);
  EXPECT_NEAR(clock.SecondsToNextWholeSecond(), 0.75, TOLERANCE) << "7.75 left shows 7 next";
  EXPECT_NEAR(WakeIn(), 7.75, TOLERANCE);
  engine::Time::SetTimeScale(0.5f);
  // The wake-up is in unscaled time: 7.75 / 0.5 = 15.5. Halving the speed doubles the rounding
  // error too, hence the doubled tolerance.
  EXPECT_NEAR(WakeIn(), 15.5, 2 * TOLERANCE) << "half speed takes twice as long";
  engine::Time::SetTimeScale(1);
  clock.PauseTimer();
  EXPECT_TRUE(LoopIdle()) << "a paused clock never runs out";
}

}  // namespace
}  // namespace game
