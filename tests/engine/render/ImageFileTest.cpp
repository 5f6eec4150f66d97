/*
 * Saves a known gradient as JPEG and PNG in a temporary folder and reads it back, once for the
 * size and once for the pixels, then feeds the same two functions bytes that are no picture. JPEG
 * is compared within a tolerance because it is lossy, PNG byte for byte. Unreadable input has to
 * give an empty result from both and a failure text from the decoder.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/ImageFile.h"
#include "engine/render/PngFile.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

// An opaque picture whose colour changes across it, large enough for JPEG's blocks: 40 x 24.
Image Gradient() {
  Image image{40, 24, std::vector<std::uint8_t>(40 * 24 * 4)};
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const std::size_t at = (static_cast<std::size_t>(y) * image.width + x) * 4;
      // The steps keep the colours within a byte: red ends at 39 x 6 = 234 and green at 23 x 10 =
      // 230, so neither wraps round into a hard edge that JPEG would smear.
      image.rgba[at] = static_cast<std::uint8_t>(x * 6);
      image.rgba[at + 1] = static_cast<std::uint8_t>(y * 10);
      image.rgba[at + 2] = 160;
      image.rgba[at + 3] = 255;
    }
  }
  return image;
}

// Returns void because gtest's ASSERT macros leave the enclosing function with a plain return. The
// surface borrows the image's bytes instead of copying them, so the image has to outlive it.
void SaveJpeg(const Image& image, const std::filesystem::path& file) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                         image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(surface, nullptr);
  ASSERT_EQ(IMG_SaveJPG(surface, file.c_str(), 95), 0) << IMG_GetError();
  SDL_FreeSurface(surface);
}

class ImageFileTest : public ::testing::Test {
 protected:
  std::filesystem::path Write(const std::string& name, const std::vector<unsigned char>& bytes) {
    const std::filesystem::path file = folder.Path() / name;
    // The stream is a temporary, closed at the end of this statement, so the bytes are in the file
    // before its path is handed back.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return file;
  }

  TemporaryFolder folder;
};

TEST_F(ImageFileTest, AJpegDecodesOpaqueAtItsSizeAndKnowsItFromItsHeader) {
  const Image original = Gradient();
  const std::filesystem::path file = folder.Path() / "felt.jpg";
  SaveJpeg(original, file);

  EXPECT_EQ(ReadImageSize(file), std::optional<glm::ivec2>(glm::ivec2(40, 24)));
  std::string failure;
  const std::optional<Image> decoded = DecodeImageFile(file, failure);
  ASSERT_TRUE(decoded.has_value()) << failure;
  ASSERT_TRUE(decoded->IsWellFormed());
  EXPECT_EQ(decoded->width, 40);
  EXPECT_EQ(decoded->height, 24);
  int worst = 0;
  for (std::size_t i = 0; i < decoded->rgba.size(); ++i) {
    // Bytes 3, 7, 11 and so on are alpha. JPEG stores none, so the decoder has to fill in exactly
    // 255, while the colours may drift a little.
    if (i % 4 == 3) {
      ASSERT_EQ(decoded->rgba[i], 255) << "texel " << i / 4;
    } else {
      worst = std::max(worst, std::abs(decoded->rgba[i] - original.rgba[i]));
    }
  }
  EXPECT_LE(worst, 12) << "a smooth gradient at high quality stays close";
}

TEST_F(ImageFileTest, APngDecodesToTheSameBytes) {
  Image original = Gradient();
  // The first texel's colour is (0, 0, 160); had the alpha of 0 been multiplied in on the way, the
  // blue would come back as 0 and the comparison below would fail.
  original.rgba[3] = 0;  // one clear texel: straight alpha keeps its colour
  const std::filesystem::path file = folder.Path() / "pattern.png";
  ASSERT_TRUE(SavePng(original, file));
  EXPECT_EQ(ReadImageSize(file), std::optional<glm::ivec2>(glm::ivec2(40, 24)));
  std::string failure;
  const std::optional<Image> decoded = DecodeImageFile(file, failure);
  ASSERT_TRUE(decoded.has_value()) << failure;
  EXPECT_EQ(decoded->rgba, original.rgba);
}

TEST_F(ImageFileTest, WhatIsNoImageHasNoSizeAndDoesNotDecode) {
  const std::vector<std::vector<unsigned char>> notImages = {
      {},
      {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'},
      // A JPEG start, then the file ends before any frame header.
      {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F'},
      // A frame header of zero width.
      {0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x11, 0x08, 0x00, 0x10, 0x00, 0x00},
      // A segment whose length is too short to hold its own length.
      {0xFF, 0xD8, 0xFF, 0xE1, 0x00, 0x01},
  };
  // The index names both the file and the failure message, so case 3 is the frame header of zero
  // width.
  for (std::size_t i = 0; i < notImages.size(); ++i) {
    const std::filesystem::path file = Write("case" + std::to_string(i) + ".jpg", notImages[i]);
    EXPECT_EQ(ReadImageSize(file), std::nullopt) << "case " << i;
    std::string failure;
    EXPECT_FALSE(DecodeImageFile(file, failure).has_value()) << "case " << i;
    // Refusing is not enough: the caller must also be given a reason.
    EXPECT_FALSE(failure.empty()) << "case " << i;
  }
  EXPECT_EQ(ReadImageSize(folder.Path() / "nowhere.jpg"), std::nullopt);
}

}  // namespace
}  // namespace engine
