/*
 * Covers the tree of scene objects: lookup order, active state, reparenting, deferred destruction,
 * building from a factory and changing scenes. Every test builds a small tree in its own Scene.
 * Parent links and sibling order belong to the transforms, while finding by name, destroying and
 * ending the frame go through the Scene.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// Carries a tag so that the result of a component lookup can be compared as a plain list of
// strings.
struct Marker : Component {
  explicit Marker(std::string tag) : tag(std::move(tag)) {}
  std::string tag;
};

// True when all three components agree within 1e-4, which absorbs the rounding left by rotation
// and scaling.
bool Near(const glm::vec3& a, const glm::vec3& b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }

class HierarchyTest : public ::testing::Test {
 protected:
  Scene scene;
};

TEST_F(HierarchyTest, LookupsVisitSelfThenDescendantsDepthFirstInSiblingOrder) {
  SceneObject& root = scene.CreateObject("root");
  SceneObject& a = scene.CreateObject("a", &root.GetTransform());
  SceneObject& a1 = scene.CreateObject("a1", &a.GetTransform());
  SceneObject& b = scene.CreateObject("b", &root.GetTransform());
  // The markers are added in the order root, b, a1, a, which differs from the tree order, so a
  // lookup that followed the order of adding would fail below.
  root.AddComponent<Marker>("root");
  b.AddComponent<Marker>("b");
  a1.AddComponent<Marker>("a1");
  a.AddComponent<Marker>("a");

  std::vector<std::string> order;
  for (Marker* m : root.CollectInChildren<Marker>()) order.push_back(m->tag);
  EXPECT_EQ(order, (std::vector<std::string>{"root", "a", "a1", "b"}));

  // Moves b in front of a, and a1 stays directly behind its parent: root, b, a, a1.
  b.GetTransform().SetSiblingIndex(0);
  order.clear();
  for (Marker* m : root.CollectInChildren<Marker>()) order.push_back(m->tag);
  EXPECT_EQ(order, (std::vector<std::string>{"root", "b", "a", "a1"}));
  // The object itself comes before its children, so a is found and not a1.
  EXPECT_EQ(a.FindInChildren<Marker>()->tag, "a");
  EXPECT_EQ(root.GetTransform().ChildCount(), 2) << "a child count counts direct children only";
}

TEST_F(HierarchyTest, InactiveObjectsAreSkippedUnlessAskedFor) {
  SceneObject& root = scene.CreateObject("root");
  SceneObject& hidden = scene.CreateObject("hidden", &root.GetTransform());
  hidden.AddComponent<Marker>("hidden");
  hidden.SetActive(false);
  EXPECT_TRUE(root.CollectInChildren<Marker>().empty());
  // Passing true includes inactive objects; the default leaves them out, as it does for Find.
  EXPECT_EQ(root.CollectInChildren<Marker>(true).size(), 1u);
  EXPECT_EQ(scene.Find("hidden"), nullptr);
  EXPECT_EQ(scene.Find("hidden", true), &hidden);
}

TEST_F(HierarchyTest, ReparentingKeepsOrResetsTheWorldPlacement) {
  SceneObject& parent = scene.CreateObject("parent");
  parent.GetTransform().SetPosition({10, 0, 0});
  parent.GetTransform().SetEulerAngles({0, 0, 90});
  parent.GetTransform().SetLocalScale({2, 2, 2});
  SceneObject& kept = scene.CreateObject("kept");
  kept.GetTransform().SetPosition({1, 2, 3});
  SceneObject& moved = scene.CreateObject("moved");
  moved.GetTransform().SetPosition({1, 2, 3});

  // With true the world placement stays and the local values are worked out anew. Under a parent
  // scaled by 2 and turned by 90 degrees, a world scale of 1 and rotation of 0 need a local scale
  // of 0.5 and a local turn of -90.
  kept.GetTransform().SetParent(&parent.GetTransform(), true);
  // With false the local values stay as they are, so the parent's offset, turn and scale now move
  // the object in the world.
  moved.GetTransform().SetParent(&parent.GetTransform(), false);

  EXPECT_TRUE(Near(kept.GetTransform().Position(), {1, 2, 3}));
  EXPECT_TRUE(Near(kept.GetTransform().LossyScale(), {1, 1, 1}));
  EXPECT_TRUE(Near(kept.GetTransform().EulerAngles(), {0, 0, 0}));
  EXPECT_TRUE(Near(moved.GetTransform().LocalPosition(), {1, 2, 3}));
  // (1, 2) scaled by 2 and turned 90 degrees about z lands at (-4, 2), then offset by the parent.
  EXPECT_TRUE(Near(moved.GetTransform().Position(), {6, 2, 6}));
}

TEST_F(HierarchyTest, AnObjectCannotBecomeItsOwnDescendant) {
  SceneObject& a = scene.CreateObject("a");
  SceneObject& b = scene.CreateObject("b", &a.GetTransform());
  // This would close a loop, a under b under a. The call has no effect and both parent links stay
  // as they were.
  a.GetTransform().SetParent(&b.GetTransform());
  EXPECT_EQ(a.GetTransform().Parent(), nullptr);
  EXPECT_EQ(b.GetTransform().Parent(), &a.GetTransform());
}

TEST_F(HierarchyTest, DestructionIsDeferredToTheEndOfTheFrameAndTakesChildren) {
  SceneObject& parent = scene.CreateObject("parent");
  SceneObject& child = scene.CreateObject("child", &parent.GetTransform());
  // Tells whether the child is gone without touching the child reference, which dangles once the
  // frame has ended.
  std::weak_ptr<const void> childLife = child.LifeToken();
  scene.Destroy(parent);
  EXPECT_NE(scene.Find("child"), nullptr) << "still there until the frame ends";
  scene.EndOfFrame();
  EXPECT_EQ(scene.Find("parent"), nullptr);
  EXPECT_TRUE(childLife.expired());
  EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(HierarchyTest, InstantiateBuildsAFreshCopyFromTheFactory) {
  // A template is a callable that builds its objects in the given scene and returns the topmost
  // one. It knows nothing of the parent; Instantiate attaches the result.
  Template card = [](Scene& s) -> SceneObject& {
    SceneObject& made = s.CreateObject("Card");
    s.CreateObject("Face", &made.GetTransform());
    return made;
  };
  SceneObject& holder = scene.CreateObject("holder");
  SceneObject& first = scene.Instantiate(card, &holder.GetTransform());
  SceneObject& second = scene.Instantiate(card, &holder.GetTransform());
  EXPECT_NE(&first, &second);
  EXPECT_EQ(first.Name(), "Card");
  // The second card has a Face of its own. Had both shared one, a card would show no child or too
  // many.
  EXPECT_EQ(second.GetTransform().ChildCount(), 1);
  EXPECT_EQ(holder.GetTransform().ChildCount(), 2);
}

TEST_F(HierarchyTest, KeptObjectsSurviveASceneChange) {
  SceneObject& kept = scene.CreateObject("music");
  scene.CreateObject("table");
  // The mark has to be set before the scene is cleared; the unmarked table is dropped.
  scene.KeepAcrossScenes(kept);
  scene.ClearForNewScene();
  EXPECT_NE(scene.Find("music"), nullptr);
  EXPECT_EQ(scene.Find("table"), nullptr);
}

}  // namespace
}  // namespace engine
