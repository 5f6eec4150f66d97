/*
 * Pins down who sees a change to a material. Renderers given the same material share it,
 * OwnMaterial splits one renderer off with a private copy, and SetMaterial ends that split. The
 * process-wide default sprite material must stay untouched by such copies.
 */
#include <gtest/gtest.h>

#include "engine/render/ShaderProperties.h"
#include "tests/engine/render/HeadlessRenderFixture.h"

namespace engine {
namespace {

using shader_property::PROGRESS;

class MaterialTest : public testing::HeadlessRenderFixture {
 protected:
  // Initialised in this order after the base fixture, whose device MakeSprite needs; the renderers
  // in turn need the face.
  std::shared_ptr<Sprite> face = MakeSprite("face");
  std::shared_ptr<Material> burning = std::make_shared<Material>(ShaderKind::DISSOLVE);
  SpriteRenderer& first = MakeRenderer("first", face);
  SpriteRenderer& second = MakeRenderer("second", face);
};

TEST_F(MaterialTest, AFreshMaterialHoldsItsShadersDefaults) {
  EXPECT_FLOAT_EQ(burning->GetFloat(PROGRESS), 1.0f);
  Material sky(ShaderKind::SKY);
  EXPECT_TRUE(sky.HasFloat(shader_property::ROTATION));
  EXPECT_LT(sky.GetColor(shader_property::COLOR_TOP).b, 0.2f);
  EXPECT_FALSE(Material().HasFloat(PROGRESS));
  // A property that was never set reads as zero instead of failing, so HasFloat is the way to tell
  // unset from 0.
  EXPECT_FLOAT_EQ(Material().GetFloat("_Unknown"), 0.0f);
}

TEST_F(MaterialTest, ASharedMaterialChangesEverywhere) {
  first.SetMaterial(burning);
  second.SetMaterial(burning);
  burning->SetFloat(PROGRESS, 0.25f);
  EXPECT_FLOAT_EQ(first.GetMaterial().GetFloat(PROGRESS), 0.25f);
  EXPECT_FLOAT_EQ(second.GetMaterial().GetFloat(PROGRESS), 0.25f);
}

// The copy is split off when OwnMaterial is first called: 0.5 written to it stays with the first
// renderer, and 0.75 written to the shared one afterwards reaches the second alone.
TEST_F(MaterialTest, AnOwnCopyBurnsAloneAndNoLongerFollowsTheSharedOne) {
  first.SetMaterial(burning);
  second.SetMaterial(burning);

  Material& own = first.OwnMaterial();
  own.SetFloat(PROGRESS, 0.5f);
  burning->SetFloat(PROGRESS, 0.75f);

  EXPECT_EQ(&first.OwnMaterial(), &own);  // made once
  EXPECT_EQ(own.Shader(), ShaderKind::DISSOLVE);
  EXPECT_FLOAT_EQ(first.GetMaterial().GetFloat(PROGRESS), 0.5f);
  EXPECT_FLOAT_EQ(second.GetMaterial().GetFloat(PROGRESS), 0.75f);
  EXPECT_FALSE(second.HasOwnMaterial());
}

TEST_F(MaterialTest, SettingAMaterialDropsTheOwnCopy) {
  first.SetMaterial(burning);
  first.OwnMaterial().SetFloat(PROGRESS, 0.1f);
  // Setting the very same material still discards the copy, so its 0.1 is gone and the shared 1.0
  // shows again.
  first.SetMaterial(burning);
  EXPECT_FALSE(first.HasOwnMaterial());
  EXPECT_FLOAT_EQ(first.GetMaterial().GetFloat(PROGRESS), 1.0f);
  first.SetMaterial(nullptr);
  EXPECT_EQ(&first.GetMaterial(), Material::DefaultSprite().get());
}

TEST_F(MaterialTest, AnOwnCopyOfTheDefaultLeavesTheDefaultAlone) {
  first.OwnMaterial().SetFloat("_Glow", 2.0f);
  EXPECT_FALSE(Material::DefaultSprite()->HasFloat("_Glow"));
  EXPECT_FALSE(second.GetMaterial().HasFloat("_Glow"));
}

TEST_F(MaterialTest, ACloneKeepsTheTextureAndCopiesTheValues) {
  auto noise = device.CreateTexture("noise", Image{2, 2, std::vector<std::uint8_t>(16, 128)}, false);
  burning->SetTexture(noise);
  std::shared_ptr<Material> copy = burning->Clone();
  copy->SetFloat(PROGRESS, 0.0f);
  // Compared by pointer: the clone refers to the same texture, while its values are its own.
  EXPECT_EQ(copy->GetTexture(), noise);
  EXPECT_FLOAT_EQ(burning->GetFloat(PROGRESS), 1.0f);
}

}  // namespace
}  // namespace engine
