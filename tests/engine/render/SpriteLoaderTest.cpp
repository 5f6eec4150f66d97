/*
 * Checks how image files become sprites, from a temporary data folder to textures on a headless
 * device that counts what it creates. Load decodes at once, while LoadDeferred learns only the
 * size and leaves decoding to GetTexture. Both draw on the same remembered results: a sprite per
 * path and scale, a texture per file, and failures too, so that a bad file is logged once however
 * often it is asked for. Two tests without the fixture check which sizes and regions the device
 * and Sprite refuse.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/render/HeadlessRenderDevice.h"
#include "engine/render/HeadlessTexture.h"
#include "engine/render/PngFile.h"
#include "engine/render/SpriteLoader.h"
#include "engine/resources/Resources.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

// A data folder of its own with one sprite whose pixels differ from row to row and column to column.
class SpriteLoaderTest : public ::testing::Test {
 protected:
  // The test's name in the path keeps the tests' folders apart. The data folder and the captured
  // log are global, so both are set up anew here; lines left by an earlier test would otherwise be
  // counted by WarningsMentioning.
  SpriteLoaderTest() {
    folder = std::filesystem::temp_directory_path() /
             ("velmora-sprites-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder / "Sprites");
    Resources::SetDataFolder(folder);
    Log::ClearCaptured();
    for (int y = 0; y < pattern.height; ++y) {
      for (int x = 0; x < pattern.width; ++x) {
        // Rows are packed without padding, four bytes a pixel. The pixel at x = 2, y = 1 starts at
        // byte (1 * 5 + 2) * 4 = 28 and holds 80, 60, 200, 155. The largest x and y give 160, 120
        // and an alpha of 55, so no value wraps, and the partial alphas would expose a load that
        // multiplied colour by alpha.
        const std::size_t at = (static_cast<std::size_t>(y) * pattern.width + x) * 4;
        pattern.rgba[at] = static_cast<std::uint8_t>(x * 40);
        pattern.rgba[at + 1] = static_cast<std::uint8_t>(y * 60);
        pattern.rgba[at + 2] = 200;
        pattern.rgba[at + 3] = static_cast<std::uint8_t>(255 - x * 50);
      }
    }
  }
  // Resources stops pointing at the folder before the folder is deleted, so the next test does not
  // inherit a path that is gone.
  ~SpriteLoaderTest() override {
    Resources::SetDataFolder({});
    std::filesystem::remove_all(folder);
  }

  // Lines of every level count here, so a failure reported once as a warning and again as an error
  // would give 2.
  int WarningsMentioning(const std::string& fragment) const {
    int count = 0;
    for (const Log::Line& line : Log::Captured()) count += line.text.find(fragment) != std::string::npos;
    return count;
  }

  std::filesystem::path folder;
  // Width and height differ so that swapping them, or rows with columns, cannot go unnoticed.
  Image pattern{5, 3, std::vector<std::uint8_t>(5 * 3 * 4)};
  // Declared before the loader, which is built on it; members are destroyed in reverse order, so
  // the device also outlives the loader.
  HeadlessRenderDevice device;
  SpriteLoader loader{device};
};

TEST_F(SpriteLoaderTest, APngReadsBackAsTheSamePixelsTopRowFirst) {
  ASSERT_TRUE(SavePng(pattern, folder / "pattern.png"));
  const std::optional<Image> loaded = LoadPng(folder / "pattern.png");
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(loaded->width, 5);
  EXPECT_EQ(loaded->height, 3);
  EXPECT_EQ(loaded->rgba, pattern.rgba);
}

TEST_F(SpriteLoaderTest, LoadsASpriteOnceAndSharesIt) {
  ASSERT_TRUE(SavePng(Image{420, 588, std::vector<std::uint8_t>(420 * 588 * 4, 255)},
                      folder / "Sprites" / "spot_highlight.png"));

  std::shared_ptr<Sprite> sprite = loader.Load("Sprites/spot_highlight");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(loader.Load("Sprites/spot_highlight"), sprite);
  EXPECT_EQ(sprite->Name(), "spot_highlight");
  // The default scale is 280 pixels per unit: 420 / 280 = 1.5 and 588 / 280 = 2.1.
  EXPECT_FLOAT_EQ(sprite->Size().x, 1.5f);
  EXPECT_FLOAT_EQ(sprite->Size().y, 2.1f);
  EXPECT_EQ(device.TexturesCreated(), 1);
  EXPECT_TRUE(dynamic_cast<const HeadlessTexture&>(*sprite->GetTexture()).HasMipmaps());
}

TEST_F(SpriteLoaderTest, OtherScalesOfOneFileShareItsTexture) {
  ASSERT_TRUE(SavePng(pattern, folder / "Sprites" / "pattern.png"));
  std::shared_ptr<Sprite> normal = loader.Load("Sprites/pattern");
  // At 1 pixel per unit the five-pixel width becomes 5 units. The scale belongs to the sprite, not
  // to the pixels, which is why two sprites can stand on one texture.
  std::shared_ptr<Sprite> large = loader.Load("Sprites/pattern", 1.0f);
  ASSERT_NE(normal, nullptr);
  ASSERT_NE(large, nullptr);
  EXPECT_NE(normal, large);
  EXPECT_EQ(normal->GetTexture(), large->GetTexture());
  EXPECT_FLOAT_EQ(large->Size().x, 5.0f);
  EXPECT_EQ(dynamic_cast<const HeadlessTexture&>(*large->GetTexture()).Pixels().rgba, pattern.rgba);
}

TEST_F(SpriteLoaderTest, AMissingSpriteGivesNothingWithOneLogLine) {
  EXPECT_EQ(loader.Load("Sprites/nowhere"), nullptr);
  // The second request is answered from the remembered failure, without another log line.
  EXPECT_EQ(loader.Load("Sprites/nowhere"), nullptr);
  EXPECT_EQ(WarningsMentioning("Sprites/nowhere"), 1);
  EXPECT_EQ(device.TexturesCreated(), 0);
}

TEST_F(SpriteLoaderTest, ADamagedFileGivesNothingWithOneLogLine) {
  { std::ofstream(folder / "Sprites" / "broken.png") << "not a picture"; }
  EXPECT_EQ(loader.Load("Sprites/broken"), nullptr);
  EXPECT_EQ(loader.Load("Sprites/broken"), nullptr);
  EXPECT_EQ(WarningsMentioning("broken.png"), 1);
}

TEST_F(SpriteLoaderTest, ClearingLetsAFileBeReadAgain) {
  ASSERT_TRUE(SavePng(pattern, folder / "Sprites" / "pattern.png"));
  std::shared_ptr<Sprite> before = loader.Load("Sprites/pattern");
  loader.Clear();
  // Holding the old sprite in "before" keeps its address occupied, so a different pointer proves
  // that a new sprite was made.
  EXPECT_NE(loader.Load("Sprites/pattern"), before);
  EXPECT_EQ(device.TexturesCreated(), 2);
}

TEST_F(SpriteLoaderTest, ADeferredSpriteIsDecodedOnlyWhenItsTextureIsAskedFor) {
  ASSERT_TRUE(SavePng(pattern, folder / "Sprites" / "pattern.png"));
  std::shared_ptr<Sprite> sprite = loader.LoadDeferred("Sprites/pattern", 1.0f);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->Name(), "pattern");
  EXPECT_FLOAT_EQ(sprite->Size().x, 5.0f);
  EXPECT_FLOAT_EQ(sprite->Size().y, 3.0f);
  // The size above is already known although nothing has been decoded and no texture exists.
  EXPECT_FALSE(sprite->IsLoaded());
  EXPECT_EQ(device.TexturesCreated(), 0);

  // This call does the decoding. Asking for the sprite again afterwards returns the same one and
  // creates nothing more.
  const std::shared_ptr<Texture>& texture = sprite->GetTexture();
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(device.TexturesCreated(), 1);
  EXPECT_EQ(dynamic_cast<const HeadlessTexture&>(*texture).Pixels().rgba, pattern.rgba);
  EXPECT_TRUE(dynamic_cast<const HeadlessTexture&>(*texture).HasMipmaps());
  EXPECT_EQ(loader.LoadDeferred("Sprites/pattern", 1.0f), sprite);
  EXPECT_EQ(device.TexturesCreated(), 1);
}

TEST_F(SpriteLoaderTest, DeferredAndImmediateLoadsShareOneSpriteAndOneTexture) {
  ASSERT_TRUE(SavePng(pattern, folder / "Sprites" / "pattern.png"));
  ASSERT_TRUE(SavePng(pattern, folder / "Sprites" / "other.png"));

  std::shared_ptr<Sprite> deferred = loader.LoadDeferred("Sprites/pattern");
  EXPECT_EQ(loader.Load("Sprites/pattern"), deferred);
  std::shared_ptr<Sprite> immediate = loader.Load("Sprites/other");
  EXPECT_EQ(loader.LoadDeferred("Sprites/other"), immediate);
  // The one texture belongs to "other". Load found "pattern" already listed as deferred and handed
  // it back still undecoded.
  EXPECT_EQ(device.TexturesCreated(), 1);

  // Another scale of a file already decoded takes its texture without decoding it again.
  std::shared_ptr<Sprite> large = loader.LoadDeferred("Sprites/other", 1.0f);
  ASSERT_NE(large, nullptr);
  EXPECT_EQ(large->GetTexture(), immediate->GetTexture());
  EXPECT_EQ(device.TexturesCreated(), 1);
}

TEST_F(SpriteLoaderTest, AMissingOrForeignFileGivesNoDeferredSpriteWithOneLogLinePerPath) {
  { std::ofstream(folder / "Sprites" / "broken.png") << "not a picture, though long enough for a header"; }
  // One path has no file and the other has a file that is not an image; both are refused when the
  // sprite is requested, not when its texture is.
  for (const std::string path : {"Sprites/nowhere", "Sprites/broken"}) {
    EXPECT_EQ(loader.LoadDeferred(path), nullptr) << path;
    EXPECT_EQ(loader.LoadDeferred(path), nullptr) << path;
    EXPECT_EQ(WarningsMentioning(path), 1) << path;
  }
  // The failure found by LoadDeferred also answers Load, so the count stays at 1.
  EXPECT_EQ(loader.Load("Sprites/nowhere"), nullptr);
  EXPECT_EQ(WarningsMentioning("Sprites/nowhere"), 1);
  EXPECT_EQ(device.TexturesCreated(), 0);
}

TEST_F(SpriteLoaderTest, ADeferredFileWhosePixelsAreDamagedDrawsNothingWithOneLogLine) {
  ASSERT_TRUE(SavePng(pattern, folder / "Sprites" / "pattern.png"));
  const std::string whole = TemporaryFolder::ReadFile(folder / "Sprites" / "pattern.png");
  // A PNG's signature and header chunk take 8 + 25 = 33 bytes, so 40 bytes keep the size readable
  // but cut off the pixel data. The sprite can therefore be listed, and the damage shows only on
  // decoding.
  TemporaryFolder::WriteFile(folder / "Sprites" / "pattern.png", whole.substr(0, 40));

  std::shared_ptr<Sprite> sprite = loader.LoadDeferred("Sprites/pattern");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->GetTexture(), nullptr);
  EXPECT_EQ(sprite->GetTexture(), nullptr);
  // Another scale still gives a sprite, hence the unchecked dereference, but it shares the file's
  // failed decoding and logs nothing new.
  EXPECT_EQ(loader.LoadDeferred("Sprites/pattern", 1.0f)->GetTexture(), nullptr);
  EXPECT_EQ(WarningsMentioning("pattern"), 1);
  EXPECT_EQ(device.TexturesCreated(), 0);
}

TEST_F(SpriteLoaderTest, ADeferredFileReplacedByAnotherSizeBeforeItIsShownIsNotDrawn) {
  ASSERT_TRUE(SavePng(pattern, folder / "Sprites" / "pattern.png"));
  std::shared_ptr<Sprite> sprite = loader.LoadDeferred("Sprites/pattern", 1.0f);
  ASSERT_NE(sprite, nullptr);
  // 3 x 5 has as many pixels as 5 x 3, so comparing byte counts would not notice the change; width
  // and height have to be compared with the listed size.
  ASSERT_TRUE(
      SavePng(Image{3, 5, std::vector<std::uint8_t>(3 * 5 * 4, 9)}, folder / "Sprites" / "pattern.png"));

  EXPECT_EQ(sprite->GetTexture(), nullptr);
  EXPECT_EQ(WarningsMentioning("\"pattern\""), 1);
  // The sprite keeps the size it was listed with, so the layout does not jump.
  EXPECT_FLOAT_EQ(sprite->Size().x, 5.0f);
}

TEST(HeadlessRenderDeviceTest, RefusesPixelsThatDoNotMatchTheirSize) {
  HeadlessRenderDevice device;
  // 4 x 4 pixels need 64 bytes, four more than are given.
  EXPECT_THROW(device.CreateTexture("short", Image{4, 4, std::vector<std::uint8_t>(60)}, false),
               std::invalid_argument);
  EXPECT_THROW(device.CreateTexture("empty", Image{}, false), std::invalid_argument);
  auto texture = device.CreateTexture("square", Image{2, 2, std::vector<std::uint8_t>(16)}, false);
  // 4 x 1 also takes 16 bytes and matches its own size, but not the 2 x 2 texture. An update must
  // keep the texture's shape, and a refused one is not counted.
  EXPECT_THROW(device.UpdateTexture(*texture, Image{4, 1, std::vector<std::uint8_t>(16)}),
               std::invalid_argument);
  device.UpdateTexture(*texture, Image{2, 2, std::vector<std::uint8_t>(16, 9)});
  EXPECT_EQ(device.TextureUpdates(), 1);
}

TEST(SpriteTest, RefusesARegionOutsideItsTexture) {
  HeadlessRenderDevice device;
  auto texture = device.CreateTexture("sheet", Image{8, 8, std::vector<std::uint8_t>(256)}, false);
  // The region is left, top, width, height: 4 + 5 = 9 passes the edge at 8, while the last case
  // ends exactly on it with 4 + 4 = 8. A zero width or a zero scale is refused as well.
  EXPECT_THROW(Sprite("spill", texture, glm::ivec4(4, 4, 5, 4), 1.0f), std::invalid_argument);
  EXPECT_THROW(Sprite("empty", texture, glm::ivec4(0, 0, 0, 4), 1.0f), std::invalid_argument);
  EXPECT_THROW(Sprite("flat", texture, 0.0f), std::invalid_argument);
  EXPECT_NO_THROW(Sprite("fits", texture, glm::ivec4(4, 4, 4, 4), 1.0f));
}

TEST_F(SpriteLoaderTest, AJpegIsFoundWhenThereIsNoPngAndAPngComesFirst) {
  Image opaque{16, 16, std::vector<std::uint8_t>(16 * 16 * 4, 255)};
  // The surface borrows the image's memory instead of copying it, so "opaque" has to stay alive
  // until the surface is freed. The pitch is the length of a row in bytes, 16 * 4.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(opaque.rgba.data(), 16, 16, 32, 16 * 4, SDL_PIXELFORMAT_RGBA32);
  ASSERT_EQ(IMG_SaveJPG(surface, (folder / "Sprites" / "felt.jpg").c_str(), 90), 0) << IMG_GetError();
  SDL_FreeSurface(surface);
  const auto felt = loader.LoadDeferred("Sprites/felt");
  ASSERT_NE(felt, nullptr);
  EXPECT_EQ(felt->GetTexture()->Width(), 16);
  // JPEG stores no alpha, so the loader has to supply full opacity.
  EXPECT_EQ(dynamic_cast<const HeadlessTexture&>(*felt->GetTexture()).Pixels().rgba[3], 255);

  ASSERT_TRUE(SavePng(pattern, folder / "Sprites" / "both.png"));
  // Not a JPEG at all: were it read before the PNG, the load would fail.
  { std::ofstream(folder / "Sprites" / "both.jpg") << "not a picture"; }
  const auto both = loader.Load("Sprites/both");
  ASSERT_NE(both, nullptr);
  EXPECT_EQ(dynamic_cast<const HeadlessTexture&>(*both->GetTexture()).Pixels().rgba, pattern.rgba);
  // The unreadable JPEG is not even reported, which shows that it was not tried once the PNG was
  // found.
  EXPECT_EQ(WarningsMentioning("both"), 0);
}

TEST_F(SpriteLoaderTest, AFileDamagedPastItsHeaderGivesNothingWithOneLogLine) {
  ASSERT_TRUE(SavePng(pattern, folder / "Sprites" / "pattern.png"));
  // The header survives in the first 40 bytes, but this time the immediate load meets the damage
  // first.
  std::filesystem::resize_file(folder / "Sprites" / "pattern.png", 40);
  EXPECT_EQ(loader.Load("Sprites/pattern"), nullptr);
  EXPECT_EQ(loader.Load("Sprites/pattern", 1.0f), nullptr);
  // The readable header still yields a deferred sprite, and the remembered decoding failure leaves
  // it without a texture and without a second log line.
  EXPECT_EQ(loader.LoadDeferred("Sprites/pattern")->GetTexture(), nullptr);
  EXPECT_EQ(WarningsMentioning("pattern"), 1);
  EXPECT_EQ(device.TexturesCreated(), 0);
}

}  // namespace
}  // namespace engine
