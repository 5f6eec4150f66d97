/*
 * Checks sprites that know their size from the start but fetch their texture only when it is first
 * asked for. Each test hands Sprite::Deferred a load from CountingLoad, then reads the loads
 * counter to see when and how often it ran. The outcome of that single load, a failure included,
 * is kept and shared with renamed copies.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/HeadlessRenderDevice.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

// Deferred sprites over a load that counts its calls and makes a texture of a chosen size (or none).
class DeferredSpriteTest : public ::testing::Test {
 protected:
  // The captured log is shared by all tests in the process, so lines left by an earlier one would
  // spoil the counts.
  DeferredSpriteTest() { Log::ClearCaptured(); }

  // The returned function refers to this fixture and must not run after it is gone. A size that is
  // not positive stands for a failed load.
  std::function<std::shared_ptr<Texture>()> CountingLoad(glm::ivec2 pixels) {
    return [this, pixels]() -> std::shared_ptr<Texture> {
      // Counted before the size check, so that failed attempts show up as well.
      ++loads;
      if (pixels.x <= 0 || pixels.y <= 0) return nullptr;
      return device.CreateTexture(
          "art",
          Image{pixels.x, pixels.y,
                std::vector<std::uint8_t>(static_cast<std::size_t>(pixels.x) * pixels.y * 4)},
          false);
    };
  }

  // Counts lines, not occurrences: a line that holds the fragment twice adds one.
  static int LinesMentioning(const std::string& fragment) {
    int count = 0;
    for (const Log::Line& line : Log::Captured()) count += line.text.find(fragment) != std::string::npos;
    return count;
  }

  HeadlessRenderDevice device;
  int loads = 0;
};

TEST_F(DeferredSpriteTest, KnowsItsSizeAndUvsWithoutLoading) {
  auto sprite = Sprite::Deferred("felt", {40, 20}, 10.0f, CountingLoad({40, 20}));
  EXPECT_EQ(sprite->Name(), "felt");
  // 40 pixels at 10 pixels per unit make 4 units.
  EXPECT_FLOAT_EQ(sprite->Size().x, 4.0f);
  EXPECT_FLOAT_EQ(sprite->Size().y, 2.0f);
  EXPECT_EQ(sprite->UvRect(), glm::vec4(0, 0, 1, 1));
  EXPECT_EQ(sprite->PixelRegion(), glm::ivec4(0, 0, 40, 20));
  EXPECT_FALSE(sprite->IsLoaded());
  EXPECT_EQ(loads, 0);
  EXPECT_EQ(device.TexturesCreated(), 0);
}

TEST_F(DeferredSpriteTest, LoadsOnceAtTheFirstRequestForItsTexture) {
  auto sprite = Sprite::Deferred("felt", {40, 20}, 10.0f, CountingLoad({40, 20}));
  const std::shared_ptr<Texture> first = sprite->GetTexture();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Width(), 40);
  EXPECT_EQ(first->Height(), 20);
  EXPECT_TRUE(sprite->IsLoaded());
  EXPECT_EQ(sprite->GetTexture(), first);
  EXPECT_EQ(loads, 1);
}

TEST_F(DeferredSpriteTest, AFailedLoadIsNotTriedAgain) {
  auto sprite = Sprite::Deferred("felt", {40, 20}, 10.0f, CountingLoad({0, 0}));
  EXPECT_EQ(sprite->GetTexture(), nullptr);
  EXPECT_EQ(sprite->GetTexture(), nullptr);
  EXPECT_EQ(loads, 1);
  // Loaded means that the load has been tried, not that there is a texture.
  EXPECT_TRUE(sprite->IsLoaded());
  // The size it was listed with still lays the sprite out.
  EXPECT_FLOAT_EQ(sprite->Size().x, 4.0f);
}

TEST_F(DeferredSpriteTest, ATextureOfAnotherSizeIsDroppedWithOneWarning) {
  // 20 by 40 has the same 800 pixels as the listed 40 by 20, so only a comparison of width and
  // height can tell them apart.
  auto sprite = Sprite::Deferred("felt", {40, 20}, 10.0f, CountingLoad({20, 40}));
  EXPECT_EQ(sprite->GetTexture(), nullptr);
  EXPECT_EQ(sprite->GetTexture(), nullptr);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(LinesMentioning("\"felt\""), 1);
}

TEST_F(DeferredSpriteTest, ARenamedCopySharesThePendingLoad) {
  auto original = Sprite::Deferred("face", {40, 20}, 10.0f, CountingLoad({40, 20}));
  auto copy = original->Renamed("AS");
  EXPECT_EQ(copy->Name(), "AS");
  EXPECT_EQ(original->Name(), "face");
  EXPECT_EQ(loads, 0);
  EXPECT_FLOAT_EQ(copy->Size().x, 4.0f);

  // The load is started through the copy, yet the original must see the result: both hold the same
  // pending load, not one each.
  const std::shared_ptr<Texture> texture = copy->GetTexture();
  ASSERT_NE(texture, nullptr);
  EXPECT_TRUE(original->IsLoaded());
  EXPECT_EQ(original->GetTexture(), texture);
  EXPECT_EQ(loads, 1);
}

TEST_F(DeferredSpriteTest, ARenamedCopySharesAFailedLoad) {
  auto original = Sprite::Deferred("face", {40, 20}, 10.0f, CountingLoad({0, 0}));
  auto copy = original->Renamed("AS");
  EXPECT_EQ(original->GetTexture(), nullptr);
  EXPECT_EQ(copy->GetTexture(), nullptr);
  EXPECT_EQ(loads, 1);
}

TEST_F(DeferredSpriteTest, ARenamedLoadedSpriteKeepsItsTexture) {
  auto original = Sprite::Deferred("face", {40, 20}, 10.0f, CountingLoad({40, 20}));
  const std::shared_ptr<Texture> texture = original->GetTexture();
  auto copy = original->Renamed("AS");
  EXPECT_TRUE(copy->IsLoaded());
  EXPECT_EQ(copy->GetTexture(), texture);
  EXPECT_EQ(loads, 1);

  // A sprite made from a texture at hand renames the same way.
  auto plain = std::make_shared<Sprite>("back", texture, glm::ivec4(10, 5, 20, 10), 10.0f);
  // The region covers half the texture on each axis, so its UVs differ from the full 0 to 1 range
  // and a rename that reset them would be noticed.
  auto renamedPlain = plain->Renamed("back 2");
  EXPECT_EQ(renamedPlain->GetTexture(), texture);
  EXPECT_EQ(renamedPlain->UvRect(), plain->UvRect());
}

TEST_F(DeferredSpriteTest, RefusesWhatCouldNeverDraw) {
  // Each call has one bad argument: no load, a width of 0, then 0 pixels per unit, by which the
  // size is divided.
  EXPECT_THROW(Sprite::Deferred("no load", {40, 20}, 10.0f, nullptr), std::invalid_argument);
  EXPECT_THROW(Sprite::Deferred("empty", {0, 20}, 10.0f, CountingLoad({0, 20})), std::invalid_argument);
  EXPECT_THROW(Sprite::Deferred("flat", {40, 20}, 0.0f, CountingLoad({40, 20})), std::invalid_argument);
  // The arguments are refused at creation, before any load runs.
  EXPECT_EQ(loads, 0);
}

}  // namespace
}  // namespace engine
