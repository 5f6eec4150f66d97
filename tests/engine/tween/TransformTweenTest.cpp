/*
 * Runs each transform helper of the engine on a child under a moved, turned and scaled parent, and
 * checks the child half way and at the end. A HelperCase carries the call that starts the tween,
 * the property to read back and the two expected values. The fixture builds the pair anew for each
 * case, so all cases begin from the same pose.
 */
#include <functional>
#include <string>

#include "engine/core/Euler.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine {
namespace {

struct HelperCase {
  std::string name;
  std::function<TweenHandle(TweenEngine&, Transform&)> start;
  std::function<glm::vec3(const Transform&)> read;
  glm::vec3 halfWay;
  glm::vec3 end;
};

// GoogleTest prints parameters through this operator; without it a failure would show the raw
// bytes of the struct.
std::ostream& operator<<(std::ostream& out, const HelperCase& helperCase) { return out << helperCase.name; }

// Each helper works in its own space: the child sits under a parent that is moved, turned and scaled, so a
// helper writing the wrong space lands somewhere else.
class TransformHelper : public TweenFixture, public ::testing::WithParamInterface<HelperCase> {
 protected:
  // Passing false keeps the child's local values, so it takes on the parent's pose: world position
  // (10, 0, 0), turned 30 degrees and scaled by 2. The members below are already initialised when
  // this body runs.
  TransformHelper() {
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 30, 0});
    parent.SetLocalScale({2, 2, 2});
    child.SetParent(&parent, false);
  }
  Transform& parent = MakeTransform("parent");
  Transform& child = MakeTransform("child");
};

TEST_P(TransformHelper, AnimatesItsOwnSpace) {
  // Linear easing makes half way the plain midpoint of start and end. The tweens last 0.2 s, which
  // is 12 frames, so 6 frames reach it.
  GetParam().start(engine, child).SetEasing(Ease::LINEAR);
  EXPECT_TRUE(engine.IsTweening(&child));
  EXPECT_FALSE(engine.IsTweening(&parent));
  Frames(6);
  const glm::vec3 halfWay = GetParam().read(child);
  Frames(6);
  const glm::vec3 end = GetParam().read(child);
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(halfWay[axis], GetParam().halfWay[axis], 1e-3f) << "half way, axis " << axis;
    EXPECT_NEAR(end[axis], GetParam().end[axis], 1e-3f) << "at the end, axis " << axis;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Helpers, TransformHelper,
    ::testing::Values(
        // The child starts at the parent's origin: world (10, 0, 0), local (0, 0, 0).
        HelperCase{"Move",
                   [](TweenEngine& e, Transform& t) {
                     // Written to the local position instead, the end would land at world (10, 8,
                     // 0), because the parent doubles the 4 and adds its own position.
                     return e.Move(t, {0, 4, 0}, 0.2f);
                   },
                   [](const Transform& t) { return t.Position(); },
                   {5, 2, 0},
                   {0, 4, 0}},
        HelperCase{"MoveLocal",
                   [](TweenEngine& e, Transform& t) {
                     return e.MoveLocal(t, {0, 4, 0}, 0.2f);
                   },
                   [](const Transform& t) { return t.LocalPosition(); },
                   {0, 2, 0},
                   {0, 4, 0}},
        // Turned 30 degrees about y by its parent, the child reads 30 in the world and 0 locally.
        HelperCase{"Rotate",
                   [](TweenEngine& e, Transform& t) {
                     // Read in the other space to expose a mix-up: the world angle runs from 30 to
                     // 90, so the local one is 60 - 30 = 30 half way and 60 at the end.
                     return e.Rotate(t, {0, 90, 0}, 0.2f, RotationMode::NUMERIC);
                   },
                   [](const Transform& t) { return t.LocalEulerAngles(); },
                   {0, 30, 0},
                   {0, 60, 0}},
        HelperCase{"RotateLocal",
                   [](TweenEngine& e, Transform& t) {
                     // The mirror case: the local angle runs from 0 to 90 and the parent adds 30,
                     // giving 45 + 30 = 75 and then 120 in the world.
                     return e.RotateLocal(t, {0, 90, 0}, 0.2f, RotationMode::NUMERIC);
                   },
                   [](const Transform& t) { return t.EulerAngles(); },
                   {0, 75, 0},
                   {0, 120, 0}},
        HelperCase{"ScaleLocal",
                   [](TweenEngine& e, Transform& t) {
                     // The local scale starts at 1, so half way to (3, 5, 1) is (2, 3, 1). World
                     // values would be twice that.
                     return e.ScaleLocal(t, {3, 5, 1}, 0.2f);
                   },
                   [](const Transform& t) { return t.LocalScale(); },
                   {2, 3, 1},
                   {3, 5, 1}}),
    [](const ::testing::TestParamInfo<HelperCase>& info) { return info.param.name; });

}  // namespace
}  // namespace engine
