/*
 * Runs a whole runtime without a player and checks what one frame does for its parts: the clock,
 * tweens, system events, the preference store and the removal of objects. A frame lasts a sixtieth
 * of a second, so 0.2 seconds are 12 frames.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Runtime.h"
#include "engine/store/PreferenceStore.h"
#include "engine/tween/TweenEngine.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

// Notes the number of every frame it is called in.
struct FrameWatcher : Component {
  std::vector<long> frames;
  void OnFrame() override { frames.push_back(Time::FrameCount()); }
};

TEST(RuntimeTest, AdvanceRunsWholeFramesOfASixtiethOfASecond) {
  Runtime runtime({});
  auto& watcher = runtime.GetScene().CreateObject("watcher").AddComponent<FrameWatcher>();
  runtime.Advance(0.2);
  EXPECT_EQ(watcher.frames.size(), 12u);
  EXPECT_NEAR(Time::SinceStart(), 0.2, 1e-9);
  // Time is rounded up to whole frames: 0.001 seconds still cost a full one, the thirteenth.
  runtime.Advance(0.001);
  EXPECT_EQ(watcher.frames.size(), 13u) << "a partial frame still runs one frame";
}

TEST(RuntimeTest, TweensAdvanceWithTheFrameAndHoldAtTimeScaleZero) {
  Runtime runtime({});
  SceneObject& card = runtime.GetScene().CreateObject("card");
  runtime.Tweens().Move(card.GetTransform(), {1, 0, 0}, 0.2f);
  // Eleven frames are about 0.183 seconds, just short of the tween's 0.2; the twelfth ends it.
  runtime.AdvanceFrames(11);
  EXPECT_LT(card.GetTransform().Position().x, 1.0f);
  runtime.AdvanceFrames(1);
  EXPECT_FLOAT_EQ(card.GetTransform().Position().x, 1.0f);

  runtime.Tweens().Move(card.GetTransform(), {0, 0, 0}, 0.2f);
  Time::SetTimeScale(0);
  runtime.AdvanceFrames(30);
  EXPECT_FLOAT_EQ(card.GetTransform().Position().x, 1.0f);
  // The scale is global, so leaving it at 0 would hold the clock in later tests.
  Time::SetTimeScale(1);
}

TEST(RuntimeTest, GoingToTheBackgroundFlushesTheStore) {
  TemporaryFolder folder;
  const auto file = folder.Path() / "preferences.db";
  Runtime::Options options;
  options.preferencesFile = file;
  Runtime runtime(options);
  runtime.Store().SetString("SAVED_GAME", "{\"Score\":5}");

  // The event goes through SDL's own queue and takes effect in the next frame, which reads it.
  SDL_Event event{};
  event.type = SDL_APP_WILLENTERBACKGROUND;
  SDL_PushEvent(&event);
  runtime.AdvanceFrames(1);

  // Opened while the runtime is still alive, so the value must have been written on going to the
  // background, not on shutdown.
  PreferenceStore other(file);
  EXPECT_EQ(other.GetString("SAVED_GAME"), "{\"Score\":5}");
}

TEST(RuntimeTest, DestroyedObjectsAreGoneAfterTheFrame) {
  Runtime runtime({});
  SceneObject& doomed = runtime.GetScene().CreateObject("doomed");
  runtime.GetScene().Destroy(doomed);
  runtime.AdvanceFrames(1);
  // Looked up by name, since the reference must not be used once the object is destroyed.
  EXPECT_EQ(runtime.GetScene().Find("doomed"), nullptr);
}

}  // namespace
}  // namespace engine
