/*
 * Compares the world values a Transform reports with values recomputed from local ones, after
 * changes to a five-object hierarchy. The Fresh functions walk up through Parent() and use only
 * local data, so they do not depend on anything a Transform has kept. MatchesFreshValues sets both
 * sides against each other for one transform, and AllMatch does so for the whole hierarchy. Its
 * reads also fill the kept values, so a check before a change is part of the setup and not just a
 * precondition.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/Euler.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// World values worked out afresh from the local ones up the chain, the way nothing could have kept them.
glm::mat4 FreshLocalToWorld(const Transform& transform) {
  const Transform* parent = transform.Parent();
  return parent == nullptr ? transform.LocalMatrix() : FreshLocalToWorld(*parent) * transform.LocalMatrix();
}

// Normalised at each link so that rounding does not build up along the chain.
glm::quat FreshRotation(const Transform& transform) {
  const Transform* parent = transform.Parent();
  return parent == nullptr ? transform.LocalRotation()
                           : glm::normalize(FreshRotation(*parent) * transform.LocalRotation());
}

// A plain component-wise product that ignores the rotations between links, so it need not equal
// the scale contained in the world matrix once a rotated child sits below an uneven scale.
glm::vec3 FreshLossyScale(const Transform& transform) {
  const Transform* parent = transform.Parent();
  return parent == nullptr ? transform.LocalScale() : FreshLossyScale(*parent) * transform.LocalScale();
}

// An absolute tolerance of 0.001 on each component.
bool Near(const glm::vec3& a, const glm::vec3& b) { return glm::all(glm::epsilonEqual(a, b, 1e-3f)); }

::testing::AssertionResult MatchesFreshValues(const Transform& transform) {
  const glm::mat4 toWorld = FreshLocalToWorld(transform);
  const glm::vec3 position(toWorld[3]);
  const std::string& name = transform.Object().Name();
  if (!Near(transform.Position(), position))
    return ::testing::AssertionFailure() << name << " is at a stale position";
  if (!Near(transform.TransformPoint({1, 2, 3}), glm::vec3(toWorld * glm::vec4(1, 2, 3, 1))))
    return ::testing::AssertionFailure() << name << " maps points with a stale matrix";
  // The world position is where the local origin lands, so the inverse must bring it back to zero.
  // This needs an invertible matrix, hence no zero scale in these tests.
  if (!Near(transform.InverseTransformPoint(position), glm::vec3(0.0f)))
    return ::testing::AssertionFailure() << name << " maps world points back with a stale inverse";
  // A quaternion and its negative are the same rotation, hence the absolute value. The dot is the
  // cosine of half the angle between the two, so the limit allows a difference of about 0.5
  // degrees.
  if (glm::abs(glm::dot(transform.Rotation(), FreshRotation(transform))) < 1 - 1e-5f)
    return ::testing::AssertionFailure() << name << " has a stale rotation";
  if (!Near(transform.LossyScale(), FreshLossyScale(transform)))
    return ::testing::AssertionFailure() << name << " has a stale scale";
  return ::testing::AssertionSuccess();
}

// A chain root > a > b > c with a side branch a > d. Every check reads (and so keeps) every world value, so
// each change that follows lands on kept values.
class TransformCacheTest : public ::testing::Test {
 public:
  static constexpr int COUNT = 5;

  TransformCacheTest() {
    for (const char* name : {"root", "a", "b", "c", "d"}) objects.push_back(&scene.CreateObject(name));
    T(1).SetParent(&T(0), false);
    T(2).SetParent(&T(1), false);
    T(3).SetParent(&T(2), false);
    T(4).SetParent(&T(1), false);
    // Each link gets its own position and pitch, such as (3, 1, -3) and 30 degrees for c, so
    // mixing up two links shows in the result.
    for (int i = 0; i < COUNT; ++i) {
      const auto step = static_cast<float>(i);
      T(i).SetLocalPosition({step, 1, -step});
      T(i).SetLocalEulerAngles({10 * step, 20, 0});
    }
  }

  // The index names an object, not a depth: 0 is root, then a, b, c, d. It stays valid when the
  // object is moved to another parent.
  Transform& T(int index) { return objects[static_cast<std::size_t>(index)]->GetTransform(); }

  ::testing::AssertionResult AllMatch() {
    for (int i = 0; i < COUNT; ++i) {
      ::testing::AssertionResult result = MatchesFreshValues(T(i));
      if (!result) return result;
    }
    return ::testing::AssertionSuccess();
  }

  Scene scene;
  std::vector<SceneObject*> objects;
};

TEST_F(TransformCacheTest, EveryChangeReachesTheWholeSubtreeBelowIt) {
  struct Change {
    const char* what;
    std::function<void(TransformCacheTest&)> apply;
  };
  // The changes build on each other and their order matters. The first move puts b, with c below
  // it, under d; the second puts b under root, so only d is still below a when a itself leaves for
  // the scene's roots.
  const std::vector<Change> changes{
      {"the root's local position",
       [](auto& t) {
         t.T(0).SetLocalPosition({5, -2, 1});
       }},
      {"a middle link's local rotation",
       [](auto& t) {
         t.T(1).SetLocalRotation(QuatFromEuler({0, 90, 0}));
       }},
      {"a middle link's Euler angles",
       [](auto& t) {
         t.T(2).SetLocalEulerAngles({0, 0, 45});
       }},
      {"a middle link's scale",
       [](auto& t) {
         t.T(1).SetLocalScale({2, 0.5f, 1});
       }},
      {"a world position",
       [](auto& t) {
         t.T(2).SetPosition({1, 1, 1});
       }},
      {"a world rotation",
       [](auto& t) {
         t.T(1).SetEulerAngles({30, 0, 0});
       }},
      {"a move to another branch, kept where it was", [](auto& t) { t.T(2).SetParent(&t.T(4), true); }},
      {"a move to another branch, local values kept", [](auto& t) { t.T(2).SetParent(&t.T(0), false); }},
      {"a move out to the scene's roots", [](auto& t) { t.T(1).SetParent(nullptr, true); }},
  };
  for (const Change& change : changes) {
    // This read fills the kept values; without it a change could land on values never computed,
    // and a missing invalidation would go unseen.
    ASSERT_TRUE(AllMatch()) << "before " << change.what;
    change.apply(*this);
    EXPECT_TRUE(AllMatch()) << "after " << change.what;
  }
}

TEST_F(TransformCacheTest, ReparentingKeepsTheWorldPlaceAfterTheOldParentMoved) {
  ASSERT_TRUE(AllMatch());
  // The old parent moves after its child's values were kept; the child must leave from where it is now.
  T(1).SetLocalPosition({-7, 3, 2});
  const glm::vec3 before = T(3).Position();
  // From b to d, whose world transforms differ, so the local values of c must change for its world
  // place to hold.
  T(3).SetParent(&T(4), true);
  EXPECT_TRUE(Near(T(3).Position(), before));
  EXPECT_TRUE(AllMatch());
}

TEST_F(TransformCacheTest, ARandomRunOfChangesNeverLeavesAStaleValue) {
  // With a fixed seed, the step number in a failure message leads to the same change on each run.
  Random::InitState(7);
  for (int step = 0; step < 400; ++step) {
    Transform& transform = T(Random::Range(0, COUNT));
    switch (Random::Range(0, 5)) {
      case 0:
        // Draws inside braces are evaluated from left to right, so the sequence does not depend on
        // the compiler as it could with ordinary function arguments.
        transform.SetLocalPosition({Random::Range(-5.0f, 5.0f), Random::Range(-5.0f, 5.0f), 0});
        break;
      case 1:
        transform.SetLocalEulerAngles({0, 0, Random::Range(0.0f, 360.0f)});
        break;
      case 2:
        // Uniform, so rotated links add no shear that a move keeping the world place could not
        // express, and at least 0.5, so the matrix keeps an inverse.
        transform.SetLocalScale(glm::vec3(Random::Range(0.5f, 2.0f)));
        break;
      case 3:
        transform.SetPosition({Random::Range(-5.0f, 5.0f), 0, Random::Range(-5.0f, 5.0f)});
        break;
      default: {
        // Gives -1 to 4, where -1 stands for no parent.
        const int parent = Random::Range(-1, COUNT);
        Transform* newParent = parent < 0 ? nullptr : &T(parent);
        // Moving a transform under itself or its own descendant would close a loop, and the walks
        // up the parents would never end. Such a step changes nothing and skips the draw below.
        if (newParent == &transform || (newParent != nullptr && newParent->IsChildOf(transform))) break;
        transform.SetParent(newParent, Random::Range(0, 2) == 0);
      }
    }
    // Reads between only some of the changes: a value kept several changes ago must still be seen as stale.
    if (step % 3 == 0) {
      // Runs at steps 0, 3, 6 and so on up to 399, so the last change is checked too.
      ASSERT_TRUE(AllMatch()) << "after step " << step;
    }
  }
}

}  // namespace
}  // namespace engine
