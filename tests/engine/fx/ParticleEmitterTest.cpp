/*
 * Checks how an emitter births, moves, ages and draws particles, and how a colour gradient blends.
 * Tests set up an emitter, step frames of 1/60 s through the headless fixture and read the
 * particle list, or render once and read the recorded draw commands. An emitter plays as soon as
 * it is added, so tests that want only burst particles call Stop() first. Births draw from the
 * shared random generator, which the fixture seeds before and resets after each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/fx/ParticleEmitter.h"
#include "tests/engine/render/HeadlessRenderFixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

class ParticleEmitterTest : public testing::HeadlessRenderFixture {
 protected:
  ParticleEmitterTest() { Random::InitState(1234); }
  ~ParticleEmitterTest() override { Random::Reset(); }

  ParticleEmitter& MakeEmitter(const std::string& name = "embers", glm::vec3 position = {0, 0, 0}) {
    SceneObject& object = scene.CreateObject(name);
    object.GetTransform().SetPosition(position);
    ParticleEmitter& emitter = object.AddComponent<ParticleEmitter>();
    // Equal ends give each particle a lifetime of exactly one second unless a test changes it.
    emitter.SetLifetime(1.0f, 1.0f);
    return emitter;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
};

TEST_F(ParticleEmitterTest, ABurstBirthsThatManyAtTheEmittersPosition) {
  ParticleEmitter& emitter = MakeEmitter("embers", {2, 3, -1});
  emitter.SetPlaysWhenEnabled(false);
  emitter.Stop();
  emitter.Burst(12);
  ASSERT_EQ(emitter.AliveCount(), 12);
  // Exact equality holds because no spawn extents are set and no frame has moved the particles
  // yet.
  for (const Particle& particle : emitter.Particles()) EXPECT_EQ(particle.position, glm::vec3(2, 3, -1));
  Frame();
  EXPECT_EQ(emitter.AliveCount(), 12);  // not playing: nothing more is born
}

TEST_F(ParticleEmitterTest, ABurstStopsAtTheParticleLimit) {
  ParticleEmitter& emitter = MakeEmitter();
  emitter.Stop();
  emitter.SetMaxParticles(5);
  emitter.Burst(8);
  EXPECT_EQ(emitter.AliveCount(), 5);
}

TEST_F(ParticleEmitterTest, PlayingBirthsAtTheRate) {
  ParticleEmitter& emitter = MakeEmitter();
  // Outlasts the one second stepped below, so the number alive equals the number born: 30 per
  // second for 60 frames is 30.
  emitter.SetLifetime(5.0f, 5.0f);
  emitter.SetRate(30.0f);
  Frames(60);
  EXPECT_EQ(emitter.AliveCount(), 30);
  EXPECT_TRUE(emitter.IsPlaying());
}

TEST_F(ParticleEmitterTest, AnEmissionScaleThinsTheBirthsOfThisPlayOnly) {
  ParticleEmitter& emitter = MakeEmitter();
  emitter.SetLifetime(5.0f, 5.0f);
  emitter.SetRate(30.0f);
  emitter.SetEmissionScale(0.5f);
  Frames(60);
  EXPECT_EQ(emitter.AliveCount(), 15);
  // Lent out again, the effect plays at its full rate.
  emitter.Object().SetActive(false);
  emitter.Object().SetActive(true);
  EXPECT_EQ(emitter.EmissionScale(), 1.0f);
  Frames(60);
  EXPECT_EQ(emitter.AliveCount(), 30);
  emitter.SetEmissionScale(0.0f);
  // The oldest particles are 1.5 s old by now, far from their 5 s, so an unchanged count means no
  // births rather than births balanced by deaths.
  Frames(30);
  EXPECT_EQ(emitter.AliveCount(), 30) << "a scale of nothing stops the births";
}

TEST_F(ParticleEmitterTest, ParticlesDieAtTheEndOfTheirLifetime) {
  ParticleEmitter& emitter = MakeEmitter();
  emitter.Stop();
  emitter.SetLifetime(0.5f, 0.5f);
  emitter.Burst(3);
  // The lifetime is 30 frames. Looking at frames 29 and 31 avoids the boundary itself, where float
  // rounding could decide either way.
  Frames(29);
  EXPECT_EQ(emitter.AliveCount(), 3);
  Frames(2);
  EXPECT_EQ(emitter.AliveCount(), 0);
}

TEST_F(ParticleEmitterTest, LifetimesSpreadOverTheirRangeAndNoneOutlivesIt) {
  ParticleEmitter& emitter = MakeEmitter();
  emitter.Stop();
  emitter.SetLifetime(0.2f, 1.0f);
  emitter.Burst(50);
  float shortest = 10;
  float longest = 0;
  for (const Particle& particle : emitter.Particles()) {
    shortest = std::min(shortest, particle.lifetime);
    longest = std::max(longest, particle.lifetime);
  }
  EXPECT_GE(shortest, 0.2f);
  EXPECT_LE(longest, 1.0f);
  // At least half of the 0.8 s range must be covered, which a constant lifetime would fail.
  EXPECT_GT(longest - shortest, 0.4f);
  for (int frame = 0; frame < 70; ++frame) {
    Frame();
    // Strictly less: a particle has to be removed in the same frame in which its age reaches its
    // lifetime.
    for (const Particle& particle : emitter.Particles()) ASSERT_LT(particle.age, particle.lifetime);
  }
  EXPECT_EQ(emitter.AliveCount(), 0);
}

TEST_F(ParticleEmitterTest, StoppingEndsBirthsAndLetsTheLivingRunOut) {
  ParticleEmitter& emitter = MakeEmitter();
  emitter.SetRate(60.0f);
  Frames(10);
  const int alive = emitter.AliveCount();
  ASSERT_GT(alive, 0);
  emitter.Stop();
  EXPECT_FALSE(emitter.IsPlaying());
  // After these ten frames the oldest particle is about 20 frames old, a third of its lifetime, so
  // none may be missing yet. The 60 that follow take even the youngest past one second.
  Frames(10);
  EXPECT_EQ(emitter.AliveCount(), alive);
  Frames(60);
  EXPECT_EQ(emitter.AliveCount(), 0);
}

TEST_F(ParticleEmitterTest, ParticlesStayInTheWorldWhenTheEmitterMoves) {
  ParticleEmitter& emitter = MakeEmitter();
  emitter.Stop();
  // Without speed, a changed position could only come from the emitter's own move.
  emitter.SetStartSpeed(0.0f, 0.0f);
  emitter.Burst(1);
  emitter.GetTransform().SetPosition({5, 0, 0});
  emitter.Burst(1);
  Frame();
  // The older particle comes first in the list and keeps the place where it was born.
  EXPECT_EQ(emitter.Particles()[0].position, glm::vec3(0, 0, 0));
  EXPECT_EQ(emitter.Particles()[1].position, glm::vec3(5, 0, 0));
}

TEST_F(ParticleEmitterTest, GravityAndStartSpeedMoveParticles) {
  ParticleEmitter& emitter = MakeEmitter();
  emitter.Stop();
  // The direction has length 2 but the velocity below is -3, not -6, so only its orientation may
  // count. A spread of 0 keeps the path straight.
  emitter.SetDirection({0, 0, -2}, 0.0f);
  emitter.SetStartSpeed(3.0f, 3.0f);
  emitter.SetGravity({0, -9.8f, 0});
  emitter.Burst(1);
  // Half a second: gravity adds -9.8 * 0.5 = -4.9 to the vertical speed, and 3 units per second
  // backwards cover 1.5.
  Frames(30);
  const Particle& particle = emitter.Particles().front();
  EXPECT_NEAR(particle.velocity.y, -9.8f * 0.5f, 1e-3f);
  EXPECT_NEAR(particle.velocity.z, -3.0f, 1e-5f);
  EXPECT_NEAR(particle.position.z, -1.5f, 1e-3f);
}

TEST_F(ParticleEmitterTest, StartDirectionsStayInsideTheCone) {
  ParticleEmitter& emitter = MakeEmitter();
  emitter.Stop();
  emitter.SetDirection({0, 1, 0}, 30.0f);
  emitter.Burst(200);
  float widest = 0;
  for (const Particle& particle : emitter.Particles()) {
    // With the axis along +Y, the y of the unit velocity is the cosine of the angle to it.
    // Rounding can push it just past 1, where acos gives NaN, hence the clamp.
    const float angle = glm::degrees(std::acos(glm::clamp(glm::normalize(particle.velocity).y, -1.0f, 1.0f)));
    EXPECT_LE(angle, 30.0f + 1e-3f);
    widest = std::max(widest, angle);
  }
  // Guards the other side: a cone that came out much too narrow would pass the limit above.
  EXPECT_GT(widest, 20.0f);
}

TEST_F(ParticleEmitterTest, TheSameSeedGivesTheSameParticles) {
  auto run = [this](const std::string& name) {
    // Seeded before the emitter exists, so both runs draw the same numbers from their first birth
    // on.
    Random::InitState(99);
    ParticleEmitter& emitter = MakeEmitter(name);
    emitter.SetSpawnExtents({0.75f, 1.05f, 0});
    emitter.SetDirection({0, 1, 0}, 45.0f);
    emitter.SetStartSpeed(0.5f, 2.0f);
    emitter.SetLifetime(0.5f, 2.0f);
    emitter.SetRate(40);
    for (int i = 0; i < 20; ++i) Frame();
    // A copy, so the result does not depend on what disabling does to the emitter's own list.
    std::vector<Particle> particles = emitter.Particles();
    // The first emitter must be silent during the second run: its births would take draws from the
    // same generator and shift the sequence.
    emitter.SetEnabled(false);
    return particles;
  };
  const std::vector<Particle> first = run("first");
  const std::vector<Particle> second = run("second");
  ASSERT_EQ(first.size(), second.size());
  ASSERT_FALSE(first.empty());
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].position, second[i].position);
    EXPECT_EQ(first[i].velocity, second[i].velocity);
    EXPECT_EQ(first[i].lifetime, second[i].lifetime);
  }
}

TEST_F(ParticleEmitterTest, BeingPutAwayClearsTheParticlesAndBeingLentOutPlaysAfresh) {
  ParticleEmitter& emitter = MakeEmitter();
  emitter.SetRate(60.0f);
  Frames(10);
  emitter.Object().SetActive(false);
  EXPECT_EQ(emitter.AliveCount(), 0);
  EXPECT_FALSE(emitter.IsPlaying());
  emitter.Object().SetActive(true);
  EXPECT_TRUE(emitter.IsPlaying());
  Frames(10);
  // One birth per frame and no deaths within a second, so exactly 10 shows that nothing is left
  // over from the first play.
  EXPECT_EQ(emitter.AliveCount(), 10);
}

TEST_F(ParticleEmitterTest, IsDrawnOnItsLayerAsAdditiveCameraFacingSprites) {
  SortingLayers::Set({"Background", "Cards", "Effects"});
  MakeCamera();
  std::shared_ptr<Sprite> card = MakeSprite("card");
  // Created first but drawn last: it shares the Effects layer with the embers and has the higher
  // order, 1 against 0.
  MakeRenderer("front card", card, {0, 0, 0}, "Effects", 1);
  MakeRenderer("table card", card, {0, 0, 0}, "Cards", 0);
  ParticleEmitter& emitter = MakeEmitter("embers", {0, 0, -1});
  emitter.SetSprite(MakeSprite("ember", {28, 28}));
  emitter.SetSortingLayerName("Effects");
  emitter.SetSortingOrder(0);
  emitter.SetSizeOverLife(0.2f, 0.2f);
  emitter.SetColorOverLife(ColorGradient({{0.0f, {1, 0.5f, 0, 1}}, {1.0f, {1, 0, 0, 0}}}));
  emitter.Stop();
  emitter.SetStartSpeed(0.0f, 0.0f);
  emitter.Burst(3);

  // Rendered without stepping a frame, so the particles still have age zero and show the first
  // colour key.
  renderer.RenderFrame();

  EXPECT_THAT(DrawnNames(), ElementsAre("table card", "embers", "front card"));
  const DrawnSprite* embers = renderer.FindDrawn("embers");
  EXPECT_EQ(embers->spriteName, "ember");
  EXPECT_EQ(embers->layer, "Effects");
  // Index 1 is the embers' place in the drawing order checked above.
  const DrawCommand& command = device.LastFrameCommands()[1];
  EXPECT_EQ(command.shader, ShaderKind::ADDITIVE);
  // Three particles of four corners each, all in a single command.
  ASSERT_EQ(command.vertices.size(), 12u);
  // Newborn: the first colour, a square of the start size facing the camera (constant depth).
  EXPECT_EQ(command.vertices[0].color, glm::vec4(1, 0.5f, 0, 1));
  // Corners 0 and 1 differ along x, corners 0 and 3 along y.
  EXPECT_NEAR(command.vertices[1].position.x - command.vertices[0].position.x, 0.2f, 1e-5f);
  EXPECT_NEAR(command.vertices[3].position.y - command.vertices[0].position.y, 0.2f, 1e-5f);
  EXPECT_FLOAT_EQ(command.vertices[2].position.z, -1.0f);
}

// A spark flying up the view is drawn as a streak as wide as its size, from its place back along its path.
TEST_F(ParticleEmitterTest, AStretchedParticleIsDrawnOutBehindItAlongItsMotion) {
  MakeCamera();
  ParticleEmitter& emitter = MakeEmitter("sparks", {0, 0, 0});
  emitter.SetSizeOverLife(0.2f, 0.2f);
  emitter.SetDirection({0, 1, 0}, 0.0f);
  emitter.SetStartSpeed(2.0f, 2.0f);
  // The streak grows with speed: 0.1 * 2 adds 0.2 behind the particle. At y = 0 with a half size
  // of 0.1, it reaches from -0.3 to 0.1, while its width stays 0.2.
  emitter.SetVelocityStretch(0.1f);
  emitter.Stop();
  emitter.Burst(1);

  renderer.RenderFrame();

  const DrawCommand& command = device.LastFrameCommands().back();
  ASSERT_EQ(command.vertices.size(), 4u);
  EXPECT_NEAR(command.vertices[1].position.x - command.vertices[0].position.x, 0.2f, 1e-5f);
  EXPECT_NEAR(command.vertices[0].position.y, -0.1f - 0.2f, 1e-5f) << "the tail trails the motion";
  EXPECT_NEAR(command.vertices[2].position.y, 0.1f, 1e-5f) << "the head is the particle itself";
}

TEST(ColorGradientTest, BlendsBetweenKeysAndHoldsBeyondThem) {
  // The keys are deliberately out of order, so the gradient has to sort them by time itself.
  const ColorGradient gradient({{1.0f, {0, 0, 1, 0}}, {0.0f, {1, 1, 1, 1}}, {0.5f, {1, 0, 0, 1}}});
  struct Case {
    float time;
    Color expected;
  };
  // Halfway between two keys each channel, alpha included, is the plain average: at 0.75, red (1,
  // 0, 0, 1) and blue (0, 0, 1, 0) give (0.5, 0, 0.5, 0.5). Times -1 and 2 take the nearest end
  // key.
  for (const Case& c : {Case{-1.0f, {1, 1, 1, 1}}, Case{0.25f, {1, 0.5f, 0.5f, 1}}, Case{0.5f, {1, 0, 0, 1}},
                        Case{0.75f, {0.5f, 0, 0.5f, 0.5f}}, Case{2.0f, {0, 0, 1, 0}}}) {
    const Color color = gradient.Evaluate(c.time);
    EXPECT_NEAR(color.r, c.expected.r, 1e-6f) << c.time;
    EXPECT_NEAR(color.g, c.expected.g, 1e-6f) << c.time;
    EXPECT_NEAR(color.b, c.expected.b, 1e-6f) << c.time;
    EXPECT_NEAR(color.a, c.expected.a, 1e-6f) << c.time;
  }
  // Without keys there is nothing to blend, and the result is a default Color.
  EXPECT_EQ(ColorGradient().Evaluate(0.3f), Color{});
}

}  // namespace
}  // namespace engine
