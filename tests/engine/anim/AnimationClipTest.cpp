/*
 * Checks keyframe clips from the single track up to a whole clip applied to an object tree. Tracks
 * are sampled by time, paths pick the object below the root, and PropertyBinder writes the sampled
 * value to it. The AnimTest fixture supplies the popup tree and the bindings for anchored position
 * and alpha. Bad tracks, events and lengths throw when they are built, while a track that fails to
 * bind is only logged when applied.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ObjectPath.h"
#include "tests/engine/anim/AnimTestSupport.h"

namespace engine {
namespace {

using testing::AnimTest;

TEST(AnimationTrackTest, InterpolatesBetweenKeysAndHoldsOutsideThem) {
  // The keys are given out of order on purpose, so the track has to sort them. At 0.25 s the value
  // is then halfway from (1, 1, 1) to (2, 4, 1), which is (1.5, 2.5, 1).
  const AnimationTrack scale(
      "", "localScale", {{0.5, glm::vec3(2, 4, 1)}, {0.0, glm::vec3(1, 1, 1)}, {1.0, glm::vec3(0, 0, 0)}});
  const struct {
    double time;
    glm::vec3 expected;
  } cases[] = {
      {-1.0, {1, 1, 1}},   {0.0, {1, 1, 1}}, {0.25, {1.5, 2.5, 1}}, {0.5, {2, 4, 1}},
      {0.75, {1, 2, 0.5}}, {1.0, {0, 0, 0}}, {7.0, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    const glm::vec3 value = std::get<glm::vec3>(scale.ValueAt(c.time));
    EXPECT_NEAR(value.x, c.expected.x, 1e-6) << "at " << c.time;
    EXPECT_NEAR(value.y, c.expected.y, 1e-6) << "at " << c.time;
    EXPECT_NEAR(value.z, c.expected.z, 1e-6) << "at " << c.time;
  }
}

TEST(AnimationTrackTest, FlagsStepAndKeysOfOneTimeJump) {
  const AnimationTrack active("", "active", {{0.0, true}, {0.5, false}, {0.8, true}});
  // Two keys share 0.5 s: the ramp climbs towards the first, giving 0.9998 at 0.4999 s, and from
  // 0.5 s on the second one's 0.2 holds. Flags are never blended but keep a key's value until the
  // next key.
  const AnimationTrack alpha("", "alpha", {{0.0, 0.0f}, {0.5, 1.0f}, {0.5, 0.2f}, {1.0, 0.2f}});
  const struct {
    double time;
    bool active;
    float alpha;
  } cases[] = {{0.25, true, 0.5f},
               {0.4999, true, 0.9998f},
               {0.5, false, 0.2f},
               {0.79, false, 0.2f},
               {0.8, true, 0.2f}};
  for (const auto& c : cases) {
    EXPECT_EQ(std::get<bool>(active.ValueAt(c.time)), c.active) << "at " << c.time;
    EXPECT_NEAR(std::get<float>(alpha.ValueAt(c.time)), c.alpha, 1e-4) << "at " << c.time;
  }
}

// A track needs at least one key, values of a single type and times that can be ordered, which NaN
// cannot.
TEST(AnimationTrackTest, RejectsTracksThatCannotBeSampled) {
  EXPECT_THROW(AnimationTrack("", "alpha", {}), std::invalid_argument);
  EXPECT_THROW(AnimationTrack("", "alpha", {{0.0, 1.0f}, {1.0, true}}), std::invalid_argument);
  EXPECT_THROW(AnimationTrack("", "alpha", {{std::nan(""), 1.0f}}), std::invalid_argument);
}

TEST_F(AnimTest, PathsNameObjectsBelowTheRoot) {
  // Lookup must not skip inactive objects, otherwise no track could switch one back on.
  title.SetActive(false);
  const struct {
    const char* path;
    SceneObject* expected;
  } cases[] = {
      {"", &popup},        {"Panel", &panel},       {"Panel/Title", &title},
      {"Title", nullptr},  {"Panel/Nope", nullptr}, {"Panel//Title", nullptr},
      {"/Panel", nullptr}, {"Panel/", nullptr},
  };
  // Each path segment names a direct child, so "Title" alone fails because it sits below Panel.
  // Empty segments from a doubled, leading or trailing slash match nothing, while a wholly empty
  // path is the root itself.
  for (const auto& c : cases)
    EXPECT_EQ(ObjectPath::Resolve(popup, c.path), c.expected) << '"' << c.path << '"';
}

TEST_F(AnimTest, ApplyWritesEachPropertyThroughItsBinding) {
  AnimationClip clip("Show", 1.0, false);
  clip.AddTrack({"", "localScale", {{0.0, glm::vec3(0)}, {1.0, glm::vec3(2)}}})
      .AddTrack({"Panel/Title", "localPosition", {{0.0, glm::vec3(0, -4, 0)}, {1.0, glm::vec3(0, 4, 0)}}})
      .AddTrack({"Panel", "anchoredPosition", {{0.0, glm::vec2(100, 0)}, {1.0, glm::vec2(0, 0)}}})
      .AddTrack({"Panel", "alpha", {{0.0, 0.0f}, {0.5, 1.0f}}})
      .AddTrack({"Panel/Title", "active", {{0.0, false}, {0.75, true}}});

  // Halfway through, scale 0 to 2 gives 1, y from -4 to 4 gives 0, and x from 100 to 0 gives 50.
  // Alpha has just reached its last key, and the flag waits for 0.75 s.
  clip.Apply(popup, 0.5);
  EXPECT_EQ(popup.GetTransform().LocalScale(), glm::vec3(1));
  EXPECT_EQ(title.GetTransform().LocalPosition(), glm::vec3(0));
  EXPECT_EQ(panelUi.anchoredPosition, glm::vec2(50, 0));
  EXPECT_FLOAT_EQ(panelUi.alpha, 1.0f);
  EXPECT_FALSE(title.ActiveSelf());

  clip.Apply(popup, 0.75);
  EXPECT_TRUE(title.ActiveSelf()) << "an inactive object is still found and switched back on";
}

TEST_F(AnimTest, TracksThatCannotBeBoundAreSkippedWithOneWarningEach) {
  // Bindings are global, so the fixture's destructor puts the built-in ones back for later tests.
  PropertyBinder::Unregister(PropertyBinder::ALPHA);
  AnimationClip clip("Broken", 1.0, false);
  clip.AddTrack({"Panel", "alpha", {{0.0, 0.5f}}})
      .AddTrack({"Panel/Subtitle", "localScale", {{0.0, glm::vec3(3)}}})
      .AddTrack({"", "localScale", {{0.0, 2.0f}}})
      .AddTrack({"", "localPosition", {{0.0, glm::vec3(0, 7, 0)}}});
  // Five passes over three bad tracks must log three warnings, not fifteen.
  for (int i = 0; i < 5; ++i) clip.Apply(popup, 0.0);

  EXPECT_EQ(Log::Captured().size(), 3u);
  EXPECT_TRUE(Log::Contains("no binding is registered for \"alpha\""));
  EXPECT_TRUE(Log::Contains("no object at \"Panel/Subtitle\""));
  EXPECT_TRUE(Log::Contains("not the kind of value \"localScale\" takes"));
  EXPECT_FLOAT_EQ(panelUi.alpha, 1.0f);
  EXPECT_EQ(popup.GetTransform().LocalScale(), glm::vec3(1));
  EXPECT_EQ(popup.GetTransform().LocalPosition(), glm::vec3(0, 7, 0)) << "the good track still plays";
}

TEST(AnimationClipTest, KeepsEventsInTimeOrderAndInsideTheClip) {
  AnimationClip clip("Win", 2.0, false);
  // Events at the same time keep the order they were added in, and one exactly at the clip's
  // length is still inside.
  clip.AddEvent({1.5, "Late"}).AddEvent({0.5, "Early"}).AddEvent({1.5, "AlsoLate"}).AddEvent({2.0, "End"});
  std::vector<std::string> names;
  for (const AnimationEvent& event : clip.Events()) names.push_back(event.functionName);
  EXPECT_EQ(names, (std::vector<std::string>{"Early", "Late", "AlsoLate", "End"}));

  EXPECT_THROW(clip.AddEvent({2.01, "After"}), std::invalid_argument);
  EXPECT_THROW(clip.AddEvent({-0.1, "Before"}), std::invalid_argument);
  EXPECT_THROW(clip.AddEvent({std::nan(""), "Never"}), std::invalid_argument);
  EXPECT_THROW(AnimationClip("Bad", -1.0, false), std::invalid_argument);
  EXPECT_FALSE(AnimationClip("Instant", 0.0, true).Loops()) << "a clip of no length cannot loop";
}

}  // namespace
}  // namespace engine
