/*
 * Exercises a pool that makes copies from a template under a holder, lends them from a stack and
 * takes them back. The tests build a pool with MakePool, borrow with or without an expiry, and
 * return copies through Disable(), SendBackToThePool() or by letting the expiry run out in frames.
 * Pool() lists only the copies that wait, while the holder's children include lent ones that were
 * not moved elsewhere, so the two together show growth and loans. Each pool is a local of its test
 * and is destroyed before the fixture's runtime.
 */
#include "game/resources/ResourcePool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/platform/Runtime.h"
#include "game/resources/PoolingObject.h"

namespace game {
namespace {

// Counts its activations, so that a test sees whether a borrow really started the copy.
class Activations : public engine::Component {
 public:
  int count = 0;

 protected:
  void OnEnabled() override { ++count; }
};

class ResourcePoolTest : public ::testing::Test {
 protected:
  ResourcePoolTest() : parent(runtime.GetScene().CreateObject("Repository").GetTransform()) {}

  std::unique_ptr<ResourcePool> MakePool(int size) {
    return std::make_unique<ResourcePool>(parent,
                                          PoolTemplate("Thing",
                                                       [](engine::Scene& scene) -> engine::SceneObject& {
                                                         // This name does not reach the copies: the pool
                                                         // names them after the template and their index.
                                                         engine::SceneObject& made =
                                                             scene.CreateObject("made by the factory");
                                                         made.AddComponent<Activations>();
                                                         return made;
                                                       }),
                                          size);
  }

  static std::vector<std::string> ChildNames(const engine::Transform& holder) {
    std::vector<std::string> names;
    for (const engine::Transform* child : holder.Children()) names.push_back(child->Object().Name());
    return names;
  }

  void Frames(int count) { runtime.AdvanceFrames(count); }

  // Must stay declared before parent, whose initializer creates an object in this runtime's scene;
  // members are built in the order of declaration.
  engine::Runtime runtime{engine::Runtime::Options{}};
  engine::Transform& parent;
};

TEST_F(ResourcePoolTest, TheHolderAndTheCopiesAreNamedAfterTheTemplateAndTheCopiesWaitInactive) {
  const auto pool = MakePool(3);

  const engine::Transform& holder = pool->GetParent();
  EXPECT_EQ(holder.Object().Name(), "Thing's");
  EXPECT_EQ(holder.Parent(), &parent);
  EXPECT_EQ(ChildNames(holder), (std::vector<std::string>{"Thing0", "Thing1", "Thing2"}));
  ASSERT_EQ(pool->Pool().size(), 3u);
  for (engine::SceneObject* copy : pool->Pool()) {
    EXPECT_FALSE(copy->ActiveSelf()) << copy->Name();
    ASSERT_NE(copy->Get<PoolingObject>(), nullptr) << copy->Name();
    // The link back to the pool lets Disable(), which takes no argument, return the copy to the
    // right stack.
    EXPECT_EQ(copy->Get<PoolingObject>()->GetResourcePool(), pool.get());
    EXPECT_EQ(copy->Get<PoolingObject>()->DisableItSelfInSeconds(), PoolingObject::NO_EXPIRY);
  }
  EXPECT_EQ(pool->PoolSize(), 3);
}

TEST_F(ResourcePoolTest, ABorrowFromAnEmptyStackAddsABatchOfTenWhoseNamesCountFromZeroAgain) {
  const auto pool = MakePool(2);
  // A set, so that a copy lent twice would leave fewer than three entries.
  std::set<Activations*> lent;
  for (int i = 0; i < 3; ++i)
    lent.insert(pool->BorrowMeObjectFromPool<Activations>(PoolingObject::NO_EXPIRY));

  EXPECT_EQ(lent.size(), 3u);
  // Two made at the start and ten at the third borrow, which took one of the ten.
  EXPECT_EQ(pool->Pool().size(), 9u);
  // Lent copies stay under the holder, so all 2 + 10 count here.
  EXPECT_EQ(pool->GetParent().ChildCount(), 12);
  EXPECT_EQ(pool->PoolSize(), 2) << "growth does not change the initial size";
  const std::vector<std::string> names = ChildNames(pool->GetParent());
  // The first batch made Thing0 and Thing1, the second Thing0 to Thing9, so a name alone does not
  // identify a copy.
  EXPECT_EQ(std::count(names.begin(), names.end(), "Thing0"), 2);
  EXPECT_EQ(std::count(names.begin(), names.end(), "Thing9"), 1);
}

TEST_F(ResourcePoolTest, AnEmptyPoolMakesTenCopiesAtItsFirstBorrow) {
  const auto pool = MakePool(0);
  EXPECT_EQ(pool->GetParent().ChildCount(), 0);
  EXPECT_EQ(pool->GetParent().Object().Name(), "Thing's");

  Activations* lent = pool->BorrowMeObjectFromPool<Activations>(PoolingObject::NO_EXPIRY);

  ASSERT_NE(lent, nullptr);
  // The batch size does not depend on the initial size, which makes zero a usable start.
  EXPECT_EQ(pool->GetParent().ChildCount(), 10);
  EXPECT_EQ(pool->Pool().size(), 9u);
}

TEST_F(ResourcePoolTest, BorrowingActivatesTheCopyAndGivesThePartAskedFor) {
  const auto pool = MakePool(1);
  // The back of Pool() is the top of the stack, so this is the copy the next borrow hands out.
  engine::SceneObject* next = pool->Pool().back();

  engine::Transform* transform = pool->BorrowMeObjectFromPool<engine::Transform>(PoolingObject::NO_EXPIRY);

  ASSERT_EQ(transform, &next->GetTransform());
  EXPECT_TRUE(next->ActiveInHierarchy());
  EXPECT_EQ(next->Get<Activations>()->count, 2) << "once when made, once when lent";
  // The one copy is already out, so this borrow has to grow the pool, and it shows that copies
  // added later are linked to the pool as well.
  EXPECT_EQ(pool->BorrowMeObjectFromPool<PoolingObject>(PoolingObject::NO_EXPIRY)->GetResourcePool(),
            pool.get());
  EXPECT_EQ(pool->BorrowMeObjectFromPool<engine::AudioSource>(PoolingObject::NO_EXPIRY), nullptr)
      << "a copy without the component gives nothing";
}

TEST_F(ResourcePoolTest, TheLastCopyReturnedIsTheFirstLentAgain) {
  const auto pool = MakePool(2);
  engine::SceneObject& first = pool->BorrowObject(PoolingObject::NO_EXPIRY);
  engine::SceneObject& second = pool->BorrowObject(PoolingObject::NO_EXPIRY);

  // Returning first and then second leaves second on top of the stack, so the borrows below come
  // in the reverse order of the returns.
  first.Get<PoolingObject>()->Disable();
  second.Get<PoolingObject>()->Disable();

  EXPECT_EQ(&pool->BorrowObject(PoolingObject::NO_EXPIRY), &second);
  EXPECT_EQ(&pool->BorrowObject(PoolingObject::NO_EXPIRY), &first);
}

TEST_F(ResourcePoolTest, ACopyWithAnExpiryReturnsItselfOnTheFrameItRunsOut) {
  const auto pool = MakePool(1);
  engine::SceneObject& copy = pool->BorrowObject(3.0f);

  // At 1/60 s a frame, 3 s are 180 frames: after 179 the copy is still out, and one more brings it
  // back.
  Frames(179);
  EXPECT_TRUE(copy.ActiveSelf());
  EXPECT_TRUE(pool->Pool().empty());

  Frames(1);
  EXPECT_FALSE(copy.ActiveSelf());
  ASSERT_EQ(pool->Pool().size(), 1u);
  EXPECT_EQ(pool->Pool().back(), &copy);
  // The return also clears the expiry, so an idle copy looks the same as one never lent.
  EXPECT_EQ(copy.Get<PoolingObject>()->DisableItSelfInSeconds(), PoolingObject::NO_EXPIRY);
}

TEST_F(ResourcePoolTest, ACopyReturnedEarlyAndLentAgainWithoutExpiryNeverReturnsItself) {
  const auto pool = MakePool(1);
  engine::SceneObject& copy = pool->BorrowObject(3.0f);
  Frames(60);
  // Returned after 60 frames, or 1 s, with 2 s of the expiry still to run.
  copy.Get<PoolingObject>()->Disable();

  ASSERT_EQ(&pool->BorrowObject(PoolingObject::NO_EXPIRY), &copy);
  // 600 frames are 10 s, far beyond the 2 s the first loan had left.
  Frames(600);

  EXPECT_TRUE(copy.ActiveSelf()) << "the first loan's expiry must not reach the second";
  EXPECT_TRUE(pool->Pool().empty());
}

TEST_F(ResourcePoolTest, ACopyTakenElsewhereComesBackUnderTheHolderWhereItStands) {
  const auto pool = MakePool(1);
  engine::Transform& hud = runtime.GetScene().CreateObject("HUD").GetTransform();
  hud.SetPosition({5.0f, 0.0f, 0.0f});
  engine::SceneObject& copy = pool->BorrowObject(PoolingObject::NO_EXPIRY);
  EXPECT_EQ(copy.GetTransform().Parent(), &pool->GetParent());
  copy.GetTransform().SetParent(&hud, false);
  // Under the HUD at x = 5 this local position is (6, 2, 0) in the world. The return changes the
  // parent but must keep that world position, so the local one has to be worked out anew.
  copy.GetTransform().SetLocalPosition({1.0f, 2.0f, 0.0f});

  copy.Get<PoolingObject>()->Disable();

  EXPECT_EQ(copy.GetTransform().Parent(), &pool->GetParent());
  EXPECT_EQ(copy.GetTransform().Position(), glm::vec3(6.0f, 2.0f, 0.0f));
  EXPECT_FALSE(copy.ActiveSelf());
}

TEST_F(ResourcePoolTest, SendingBackStacksTheCopyWithoutDeactivatingIt) {
  const auto pool = MakePool(1);
  engine::SceneObject& copy = pool->BorrowObject(PoolingObject::NO_EXPIRY);

  // Called directly, this only stacks the copy; switching it off is part of Disable(), so a caller
  // that skips Disable() gets an active copy in the stack.
  pool->SendBackToThePool(copy);

  EXPECT_TRUE(copy.ActiveSelf());
  EXPECT_EQ(pool->Pool().size(), 1u);
}

TEST_F(ResourcePoolTest, ACopyDisabledTwiceIsStackedOnceAndNeverLentToTwoBorrowers) {
  const auto pool = MakePool(1);
  engine::SceneObject& copy = pool->BorrowObject(PoolingObject::NO_EXPIRY);

  copy.Get<PoolingObject>()->Disable();
  copy.Get<PoolingObject>()->Disable();

  EXPECT_EQ(pool->Pool().size(), 1u);
  // Had the second Disable() stacked the copy again, both borrows would give the same object. As
  // it is, one takes the waiting copy and the other a copy from a new batch, whichever argument is
  // evaluated first.
  EXPECT_NE(&pool->BorrowObject(PoolingObject::NO_EXPIRY), &pool->BorrowObject(PoolingObject::NO_EXPIRY));
}

TEST_F(ResourcePoolTest, DisablingAnObjectWithoutAPoolOnlyDeactivatesIt) {
  engine::SceneObject& loose = runtime.GetScene().CreateObject("Loose", &parent);
  // Added by hand rather than by a pool, so there is no stack to return to and no holder to move
  // under.
  auto& pooling = loose.AddComponent<PoolingObject>();

  pooling.Disable();

  EXPECT_FALSE(loose.ActiveSelf());
  EXPECT_EQ(loose.GetTransform().Parent(), &parent);
}

}  // namespace
}  // namespace game
