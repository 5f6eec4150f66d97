/*
 * Checks that clearing a card returns an effect burning on it to its pool, and does nothing to
 * effects elsewhere. Each test borrows an ember first and counts the pool afterwards.
 */
#include <gtest/gtest.h>

#include "engine/fx/ParticleEmitter.h"
#include "game/resources/FXRepository.h"
#include "game/resources/ResourcePool.h"
#include "scene/resources/BuildResources.h"
#include "tests/game/support/TableFixture.h"

namespace game::testing {
namespace {

// The table together with the effect pools, as the app builds them.
class CardClearEffectTest : public TableFixture {
 protected:
  // The base class has already built the table, so the pools join the same scene; the frame lets
  // them start.
  CardClearEffectTest() {
    scene::BuildResources(runtime.GetScene());
    Frames(1);
  }
};

TEST_F(CardClearEffectTest, AnEmberBurningOnACardGoesBackToItsPoolWhenTheCardIsCleared) {
  auto* embers = FXRepository::GetEmberFX<engine::ParticleEmitter>();
  ASSERT_NE(embers, nullptr);
  ResourcePool& pool = *FXRepository::EmberResourcePool();
  // Counted while the ember is out, so its return must add exactly one.
  const std::size_t idle = pool.Pool().size();
  Card& card = CardNamed("QUEEN HEARTS");
  // Being a child of the card is what ties the ember to it.
  embers->GetTransform().SetParent(&card.GetTransform());

  card.Clear();

  EXPECT_FALSE(embers->Object().ActiveSelf());
  EXPECT_EQ(pool.Pool().size(), idle + 1);
  EXPECT_EQ(embers->GetTransform().Parent(), &pool.GetParent());
}

// The ember is borrowed but not put on the card, so Clear has to leave it active and the pool's
// count unchanged.
TEST_F(CardClearEffectTest, ACardWithoutAnEffectLeavesThePoolsAlone) {
  auto* embers = FXRepository::GetEmberFX<engine::ParticleEmitter>();
  ResourcePool& pool = *FXRepository::EmberResourcePool();
  const std::size_t idle = pool.Pool().size();
  CardNamed("TWO CLUBS").Clear();
  EXPECT_TRUE(embers->Object().ActiveSelf()) << "an ember lent elsewhere stays lent";
  EXPECT_EQ(pool.Pool().size(), idle);
}

}  // namespace
}  // namespace game::testing
