/*
 * Drives one recording component through scripted object changes and stepped frames, then compares
 * the journal of hook calls with the exact sequence expected. Each Recorder writes into the
 * fixture's journal by reference, so calls from several components interleave in one list in true
 * call order. Time is reset before each test, and nothing advances until a test steps a frame.
 * Entries that appear without a step therefore come straight from the call that caused them.
 */
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "tests/support/SteppedFrames.h"

namespace engine {
namespace {

// Records every hook it receives into a shared journal, tagged with its name.
struct Recorder : Component {
  Recorder(std::vector<std::string>& journal, std::string tag) : journal(journal), tag(std::move(tag)) {}
  void OnCreated() override { journal.push_back(tag + ":created"); }
  void OnEnabled() override { journal.push_back(tag + ":enabled"); }
  void OnFirstFrame() override { journal.push_back(tag + ":first"); }
  void OnFrame() override { journal.push_back(tag + ":frame"); }
  void OnDisabled() override { journal.push_back(tag + ":disabled"); }
  void OnDestroyed() override { journal.push_back(tag + ":destroyed"); }
  std::vector<std::string>& journal;
  std::string tag;
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { Time::Reset(); }
  void Frame() { testing::StepObjectFrame(scene); }
  std::vector<std::string> journal;  // outlives the scene, whose teardown still reports
  Scene scene;
};

TEST_F(LifecycleTest, HooksRunInOrderAndFirstFrameOnlyOnce) {
  SceneObject& object = scene.CreateObject("o");
  object.AddComponent<Recorder>(journal, "a");
  Frame();
  // The frame stepped while the object is inactive must leave no entry: "a:disabled" is followed
  // directly by "a:enabled", and the second activation brings no further "a:first".
  object.SetActive(false);
  Frame();
  object.SetActive(true);
  Frame();
  scene.Destroy(object);
  Frame();
  EXPECT_EQ(journal, (std::vector<std::string>{"a:created", "a:enabled", "a:first", "a:frame", "a:disabled",
                                               "a:enabled", "a:frame",
                                               // destruction waits for the end of the frame it was asked in
                                               "a:frame", "a:disabled", "a:destroyed"}));
}

TEST_F(LifecycleTest, ComponentsOnAnInactiveObjectAreCreatedOnFirstActivation) {
  SceneObject& parent = scene.CreateObject("p");
  parent.SetActive(false);
  SceneObject& child = scene.CreateObject("c", &parent.GetTransform());
  child.AddComponent<Recorder>(journal, "c");
  Frame();
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(child.ActiveInHierarchy());
  parent.SetActive(true);
  // No frame is stepped after SetActive, so both hooks have to run inside that call, reaching down
  // from the parent to the child.
  EXPECT_EQ(journal, (std::vector<std::string>{"c:created", "c:enabled"}));
}

TEST_F(LifecycleTest, FrameCallsFollowCreationOrder) {
  SceneObject& second = scene.CreateObject("second");
  SceneObject& first = scene.CreateObject("first");
  first.AddComponent<Recorder>(journal, "1");
  second.AddComponent<Recorder>(journal, "2");
  // Drops the created and enabled entries. The object named "second" is made first but gets its
  // component last, so the expected order follows the components, not the objects, and both
  // first-frame hooks precede either frame hook.
  journal.clear();
  Frame();
  EXPECT_EQ(journal, (std::vector<std::string>{"1:first", "2:first", "1:frame", "2:frame"}));
}

TEST_F(LifecycleTest, DisablingAComponentStopsItsFrameCallsAndRoutines) {
  SceneObject& object = scene.CreateObject("o");
  auto& recorder = object.AddComponent<Recorder>(journal, "a");
  int ticks = 0;
  // The captures live in the lambda object, not in the coroutine, so counter must stay a named
  // local for as long as the routine can resume.
  auto counter = [&ticks]() -> Routine {
    while (true) {
      ++ticks;
      co_await NextFrame();
    }
  };
  recorder.StartRoutine(counter());
  Frame();
  // One run up to the first co_await when started, one more in the stepped frame.
  EXPECT_EQ(ticks, 2);
  recorder.SetEnabled(false);
  // Cleared after the disabling, so "a:disabled" cannot hide what the next two frames might add.
  journal.clear();
  Frame();
  Frame();
  EXPECT_EQ(ticks, 2);
  EXPECT_TRUE(journal.empty());
  recorder.SetEnabled(true);
  Frame();
  EXPECT_EQ(ticks, 2) << "activation does not restart a stopped routine";
  EXPECT_EQ(journal, (std::vector<std::string>{"a:enabled", "a:frame"}));
}

}  // namespace
}  // namespace engine
