/*
 * Checks the soft shadows that SpriteShadow draws under sprites, judged by the sprites recorded
 * for the last frame and the commands sent to the headless device. A shadow takes its layer and
 * visibility from its caster, and blends between a resting and a lifted look. Each test builds
 * casters, runs a frame and reads the records, and has to run another frame after a change before
 * reading again. Shadows on one layer share a single draw command, so tests that read one
 * command's vertices keep one caster in the scene at a time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/ShaderProperties.h"
#include "engine/render/SpriteShadow.h"
#include "tests/engine/render/HeadlessRenderFixture.h"

namespace engine {
namespace {

// Width and height in world units, given to the caster and to its shadow alike.
constexpr glm::vec2 CARD{1.5f, 2.1f};
// The resting look has no offset, so the shadow lies centred under its caster; the lifted look
// moves it right and down.
constexpr SpriteShadow::Look RESTING{{0.0f, 0.0f}, 0.0f, 0.2f, 0.5f};
constexpr SpriteShadow::Look LIFTED{{0.4f, -0.6f}, 0.2f, 0.6f, 0.3f};

class SpriteShadowTest : public testing::HeadlessRenderFixture {
 protected:
  SpriteShadowTest() {
    // "Held" comes second, so its sprites draw over those on "Table".
    SortingLayers::Set({"Table", "Held"});
    camera = &MakeCamera();
  }

  // A card-sized sprite with its shadow, the sprite on a child as a card's sides are.
  SpriteShadow& MakeCaster(const std::string& name, glm::vec3 position, const std::string& layer,
                           int order = 0) {
    // The shadow sits on the parent and the sprite on a child named with " side", which is how
    // Side finds it again. Names must therefore be unique within the scene.
    SceneObject& object = scene.CreateObject(name);
    object.GetTransform().SetPosition(position);
    SpriteRenderer& side =
        MakeRenderer(name + " side", MakeSprite(name), {}, layer, order, &object.GetTransform());
    // Places the side exactly on its parent, so that the object's position alone decides where
    // both appear.
    side.GetTransform().SetLocalPosition({0, 0, 0});
    side.SetSize(CARD);
    // The shadow is given no layer here; it follows the one its caster has.
    SpriteShadow& shadow = object.AddComponent<SpriteShadow>();
    shadow.SetCasters({&side});
    shadow.SetSize(CARD);
    shadow.SetLooks(RESTING, LIFTED);
    return shadow;
  }
  SpriteRenderer& Side(const std::string& name) { return *scene.Find(name + " side")->Get<SpriteRenderer>(); }

  // A shadow is recorded under its parent object's name with the common shadow sprite name. Null
  // means that none was drawn in the last frame, which some tests expect.
  const DrawnSprite* ShadowOf(const std::string& name) const {
    for (const DrawnSprite& drawn : renderer.LastFrameSprites()) {
      if (drawn.objectName == name && drawn.spriteName == SpriteShadow::SPRITE_NAME) return &drawn;
    }
    return nullptr;
  }
  std::vector<const DrawCommand*> ShadowCommands() const {
    std::vector<const DrawCommand*> found;
    for (const DrawCommand& command : device.LastFrameCommands()) {
      if (command.shader == ShaderKind::SHADOW) found.push_back(&command);
    }
    return found;
  }
  // The screen rectangle of a world rectangle in the plane z = 0.
  glm::vec4 ScreenRectOf(glm::vec2 centre, glm::vec2 half) const {
    // Two opposite corners are enough because the rectangle is not rotated. The result is the low
    // corner followed by width and height, the same form as a recorded screenRect.
    const glm::vec3 low = camera->WorldToScreenPoint(glm::vec3(centre - half, 0.0f));
    const glm::vec3 high = camera->WorldToScreenPoint(glm::vec3(centre + half, 0.0f));
    return {low.x, low.y, high.x - low.x, high.y - low.y};
  }

  Camera* camera = nullptr;
};

void ExpectRectNear(const glm::vec4& actual, const glm::vec4& expected, const char* what) {
  // Half a unit of screen space absorbs rounding in the projection.
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 0.5f) << what << ", component " << i;
}

TEST_F(SpriteShadowTest, EachLayersShadowsAreOneBatchDrawnBeforeEverythingElseOnTheLayer) {
  MakeCaster("a", {-2, 0, 0}, "Table", 0);
  MakeCaster("b", {0, -0.5f, -0.025f}, "Table", 1);
  MakeCaster("c", {2, 0, 0}, "Table", 0);
  MakeCaster("held", {0, 1, -1.3f}, "Held", 52);
  Frame();

  std::vector<std::string> order;
  for (const DrawnSprite& drawn : renderer.LastFrameSprites()) {
    order.push_back(drawn.spriteName == SpriteShadow::SPRITE_NAME ? drawn.objectName + " shadow"
                                                                  : drawn.objectName);
  }
  // Four casters give four shadows and four sides: three table shadows, three table sides, then
  // the held pair. The order among the table's shadows is left open.
  ASSERT_EQ(order.size(), 8u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_NE(order[i].find(" shadow"), std::string::npos) << order[i];
  EXPECT_EQ(std::vector<std::string>(order.begin() + 6, order.end()),
            (std::vector<std::string>{"held shadow", "held side"}));
  EXPECT_EQ(ShadowOf("held")->layer, "Held");

  const std::vector<const DrawCommand*> shadows = ShadowCommands();
  ASSERT_EQ(shadows.size(), 2u) << "one command per layer, whatever the casters' textures";
  // A batch's label contains the names of its casters, so the first command must not mention the
  // held card yet.
  EXPECT_EQ(shadows[0]->label.find("held"), std::string::npos);
  EXPECT_EQ(device.LastFrameCommands().front().shader, ShaderKind::SHADOW);

  // Put down, the card's shadow goes down with it, into the table's batch.
  Side("held").SetSortingLayerName("Table");
  Frame();
  ASSERT_EQ(ShadowCommands().size(), 1u);
  EXPECT_NE(ShadowCommands()[0]->label.find("held"), std::string::npos);
}

TEST_F(SpriteShadowTest, IsSeenOnlyAsMuchAsItsCasters) {
  const struct {
    const char* name;
    std::function<void(SpriteRenderer&)> change;
    float strength;  // of the shadow's look; 0 for no shadow drawn
  } cases[] = {
      {"a plain caster", [](SpriteRenderer&) {}, 1.0f},
      {"a caster faded out", [](SpriteRenderer& side) { side.SetAlpha(0.0f); }, 0.0f},
      {"a caster at half alpha", [](SpriteRenderer& side) { side.SetAlpha(0.5f); }, 0.5f},
      {"a caster switched off", [](SpriteRenderer& side) { side.SetEnabled(false); }, 0.0f},
      {"a caster's object put away", [](SpriteRenderer& side) { side.Object().SetActive(false); }, 0.0f},
      {"a caster without a sprite", [](SpriteRenderer& side) { side.SetSprite(nullptr); }, 0.0f},
      {"a caster burnt away",
       [](SpriteRenderer& side) {
         side.SetMaterial(std::make_shared<Material>(ShaderKind::DISSOLVE));
         // Progress measures what is left of the caster: 0 leaves nothing to cast a shadow and 0.5
         // leaves half. It is set after SetMaterial so that it lands on the dissolve material.
         side.OwnMaterial().SetFloat(shader_property::PROGRESS, 0.0f);
       },
       0.0f},
      {"a caster burnt to its half",
       [](SpriteRenderer& side) {
         side.SetMaterial(std::make_shared<Material>(ShaderKind::DISSOLVE));
         side.OwnMaterial().SetFloat(shader_property::PROGRESS, 0.5f);
       },
       0.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string name = std::string("card ") + c.name;
    MakeCaster(name, {0, 0, 0}, "Table");
    c.change(Side(name));
    Frame();
    const DrawnSprite* shadow = ShadowOf(name);
    if (c.strength == 0.0f) {
      EXPECT_EQ(shadow, nullptr);
    } else {
      ASSERT_NE(shadow, nullptr);
      ASSERT_EQ(ShadowCommands().size(), 1u);
      // The caster's visibility multiplies the look's opacity, and the product reaches the device
      // as vertex alpha.
      EXPECT_FLOAT_EQ(ShadowCommands()[0]->vertices.front().color.a, RESTING.opacity * c.strength);
    }
    // The caster is removed before the next case, which expects a single shadow command in its
    // frame.
    scene.Destroy(*scene.Find(name));
    scene.EndOfFrame();
  }
}

TEST_F(SpriteShadowTest, ALiftedShadowIsLargerAndFurtherOffAndComesBackWhenPutDown) {
  SpriteShadow& shadow = MakeCaster("card", {1, 2, 0}, "Table");
  Frame();
  const glm::vec4 resting = ShadowOf("card")->screenRect;
  // Each half side is half the card, plus the spread, plus half the softness, because the blurred
  // edge reaches equally inwards and outwards.
  ExpectRectNear(resting, ScreenRectOf({1, 2}, CARD * 0.5f + RESTING.spread + RESTING.softness * 0.5f),
                 "resting");

  shadow.SetLift(1.0f);
  Frame();
  const glm::vec4 lifted = ShadowOf("card")->screenRect;
  ExpectRectNear(
      lifted,
      ScreenRectOf(glm::vec2(1, 2) + LIFTED.offset, CARD * 0.5f + LIFTED.spread + LIFTED.softness * 0.5f),
      "lifted");
  EXPECT_GT(lifted.z, resting.z);
  EXPECT_GT(lifted.w, resting.w);

  shadow.SetLift(0.5f);
  Frame();
  // Lift blends the looks linearly: halfway from (0, 0) to (0.4, -0.6) is (0.2, -0.3).
  EXPECT_EQ(shadow.CurrentLook().offset, (RESTING.offset + LIFTED.offset) * 0.5f);
  EXPECT_GT(ShadowOf("card")->screenRect.z, resting.z);
  EXPECT_LT(ShadowOf("card")->screenRect.z, lifted.z);

  shadow.SetLift(0.0f);
  Frame();
  // Comparing with the first frame's rectangle shows that lifting leaves nothing behind.
  ExpectRectNear(ShadowOf("card")->screenRect, resting, "put down");
}

TEST_F(SpriteShadowTest, ItsMiddleIsLeftOutOnlyWhereAnOpaqueCasterHidesIt) {
  const struct {
    const char* name;
    bool opaque;
    float alpha;
    float lift;
    // A shadow is made of nine quads, and eight when its middle is skipped. Skipping needs all
    // three: an opaque caster, full alpha, and too little lift for the middle to show.
    std::size_t pieces;
  } cases[] = {
      {"opaque, resting right under it", true, 1.0f, 0.0f, 8},
      {"opaque, but lifted off it", true, 1.0f, 1.0f, 9},
      {"opaque, but half faded", true, 0.5f, 0.0f, 9},
      {"see-through", false, 1.0f, 0.0f, 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SpriteShadow& shadow = MakeCaster("card", {0, 0, 0}, "Table");
    // Face up, as a card turned half a turn: the offset is judged in the caster's own plane.
    shadow.GetTransform().SetEulerAngles({0, 180, 0});
    shadow.SetOpaqueCasters(c.opaque);
    shadow.SetLift(c.lift);
    Side("card").SetAlpha(c.alpha);
    Frame();
    ASSERT_EQ(ShadowCommands().size(), 1u);
    // Each piece has four vertices of its own, so 8 pieces give 32 and 9 give 36.
    EXPECT_EQ(ShadowCommands()[0]->vertices.size(), 4 * c.pieces);
    // Side looks the card up by name and each case reuses "card", so the old one must be gone
    // first.
    scene.Destroy(shadow.Object());
    scene.EndOfFrame();
  }
}

}  // namespace
}  // namespace engine
