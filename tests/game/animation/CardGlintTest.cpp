/*
 * Checks that cards shown one after another each get a glint from a shared pool, which is placed
 * on the card, swept for 30 frames and then handed back. The fixture adds a GameAnimation to the
 * scene; the test calls ShowCardGlint on it and watches the outcome through the repository's pool.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/animation/GameAnimation.h"
#include "game/resources/AnimationRepository.h"
#include "game/resources/CardGlintEffect.h"
#include "game/resources/ResourcePool.h"
#include "tests/game/resources/ResourcesFixture.h"

namespace game::testing {
namespace {

constexpr int SWEEP_FRAMES = 30;  // CardGlintEffect::SWEEP_SECONDS

// The facade's glint over a card that reached a foundation, from the real repository.
class CardGlintTest : public ResourcesFixture {
 protected:
  CardGlintTest() { gameAnimation = &GetScene().CreateObject("GameAnimation").AddComponent<GameAnimation>(); }

  const ResourcePool& Pool() const { return *AnimationRepository::AnimatedCardGlintLayerResourcePool(); }

  GameAnimation* gameAnimation = nullptr;
};

TEST_F(CardGlintTest, EachCardGetsAGlintOfItsOwnThatSweepsOverItAndGoesBackToItsPool) {
  const glm::vec3 cards[] = {{-4.92f, 7.5f, -0.1f}, {-3.28f, 7.5f, -0.05f}, {-1.64f, 7.5f, -0.025f}};
  std::vector<engine::SceneObject*> glints;
  for (const glm::vec3& card : cards) {
    // The glint must be noted before the call, since it leaves the pool during it. The pool starts
    // with two, so the third card finds it empty and adds no entry; glints[i] therefore still
    // belongs to cards[i].
    engine::SceneObject* next = Pool().Pool().empty() ? nullptr : Pool().Pool().back();
    gameAnimation->ShowCardGlint(card);
    if (next != nullptr) glints.push_back(next);
  }
  ASSERT_EQ(glints.size(), 2u);
  EXPECT_EQ(Pool().GetParent().ChildCount(), 12) << "the third glint grew the pool";
  for (std::size_t index = 0; index < glints.size(); ++index) {
    EXPECT_TRUE(glints[index]->ActiveSelf());
    EXPECT_EQ(glints[index]->GetTransform().Position(), cards[index]);
    EXPECT_EQ(glints[index]->Get<CardGlintEffect>()->Progress(), 0.0f);
  }

  Frames(SWEEP_FRAMES / 2);
  for (engine::SceneObject* glint : glints) EXPECT_GT(glint->Get<CardGlintEffect>()->Progress(), 0.0f);
  Frames(SWEEP_FRAMES / 2);
  for (engine::SceneObject* glint : glints) EXPECT_FALSE(glint->ActiveSelf());
  // Counts the third card's glint too, which was not followed by pointer: it must also have
  // returned.
  EXPECT_EQ(Pool().Pool().size(), 12u);
}

}  // namespace
}  // namespace game::testing
