#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Runtime.h"
#include "engine/tween/TweenEngine.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
// Generous: a loaded machine may take long over each state, but a loop that never gets there is stuck.
constexpr auto STATE_LIMIT = std::chrono::seconds(20);
// The loop counts as asleep once it has drawn nothing for this long; a drawing loop draws 60 times in it.
constexpr auto QUIET_SPELL = std::chrono::milliseconds(400);

// What the loop did, read from the thread that plays the player: frames drawn, and the marks below.
struct Witness : Component {
  std::atomic<long> frames{0};
  std::atomic<bool> slideDone{false};
  std::atomic<bool> laterCallRan{false};

  void OnFrame() override {
    ++frames;
    if (!Input::Current().KeyDown(SDLK_t)) return;
    Tweens().Move(GetTransform(), {1, 0, 0}, 0.3f).OnComplete([this] {
      slideDone = true;
      // Nothing moves after the slide: only the loop's own wake-up can bring this call on time.
      InvokeLater("later", 0.5f, [this] { laterCallRan = true; });
    });
  }
};

bool Within(const std::function<bool()>& reached) {
  const Clock::time_point limit = Clock::now() + STATE_LIMIT;
  while (!reached()) {
    if (Clock::now() > limit) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

// The loop has drawn nothing for a quiet spell.
bool FallsAsleep(const Witness& witness) {
  long seen = witness.frames;
  Clock::time_point since = Clock::now();
  return Within([&] {
    if (witness.frames != seen) {
      seen = witness.frames;
      since = Clock::now();
    }
    return Clock::now() - since > QUIET_SPELL;
  });
}

void Push(SDL_Event event) { SDL_PushEvent(&event); }

TEST(IdleLoopWindowTest, TheLoopSleepsWhenNothingMovesAndWakesForInputAndForADueCall) {
  TemporaryFolder folder;
  Runtime::Options options;
  options.mode = Runtime::Mode::WINDOW;
  options.preferencesFile = folder.Path() / "preferences.db";
  Runtime runtime(options);
  auto& witness = runtime.GetScene().CreateObject("witness").AddComponent<Witness>();

  bool asleepAtFirst = false, slid = false, asleepAfterTheSlide = false, calledOnTime = false;
  std::thread player([&] {
    asleepAtFirst = FallsAsleep(witness);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_t;
    key.key.windowID = SDL_GetWindowID(runtime.GetWindow()->Handle());
    Push(key);
    key.type = SDL_KEYUP;
    Push(key);
    slid = Within([&] { return witness.slideDone.load(); });
    asleepAfterTheSlide = FallsAsleep(witness);
    calledOnTime = Within([&] { return witness.laterCallRan.load(); });
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
  });
  runtime.RunUntilQuit();
  player.join();

  EXPECT_TRUE(asleepAtFirst) << "a still scene kept drawing";
  EXPECT_TRUE(slid) << "the key did not wake the loop, or the slide never ended";
  EXPECT_FLOAT_EQ(witness.GetTransform().Position().x, 1.0f);
  EXPECT_TRUE(asleepAfterTheSlide) << "the loop kept drawing after the slide";
  EXPECT_TRUE(calledOnTime) << "the delayed call never woke the sleeping loop";
}

}  // namespace
}  // namespace engine
