/*
 * Checks that ReadImageSize finds the width and height of a WebP picture from its header. The
 * first test builds small files by hand, writes each in turn to the same temporary path and
 * compares the size read back, or its absence, with the expected one. The second decodes a real
 * card face and checks that header and decoder agree on its size.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/ImageFile.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

std::filesystem::path Write(const std::vector<std::uint8_t>& bytes) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "velmora-webp-size-test.webp";
  // The stream is a temporary, so it is closed, with its bytes in the file, before the path is
  // returned. Opening truncates, so a short case keeps nothing of a longer one before it.
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return file;
}

// RIFF, a length, the form (WEBP), then a chunk's name and length and the first bytes of its payload.
std::vector<std::uint8_t> Riff(const char* chunk, std::vector<std::uint8_t> payload,
                               const char* form = "WEBP") {
  // Both lengths are fixed, 100 here and 80 for the chunk, whatever the payload really holds.
  std::vector<std::uint8_t> bytes{'R', 'I', 'F', 'F', 100, 0, 0, 0};
  bytes.insert(bytes.end(), form, form + 4);
  bytes.insert(bytes.end(), chunk, chunk + 4);
  bytes.insert(bytes.end(), {80, 0, 0, 0});
  // The two headers take 12 + 8 bytes, so a payload of ten reaches 30 by itself; a shorter one is
  // filled up with zeros.
  bytes.insert(bytes.end(), payload.begin(), payload.end());
  while (bytes.size() < 30) bytes.push_back(0);
  return bytes;
}

// A lossless bitstream's size: 14 bits of width less one, then 14 of height less one.
std::vector<std::uint8_t> Lossless(int width, int height) {
  // 420 by 588 gives 419 | 587 << 14 = 0x92C1A3, stored lowest byte first as A3 C1 92 00. A side
  // of 16384 gives 16383, which just fills its 14 bits.
  const std::uint32_t bits = static_cast<std::uint32_t>(width - 1) | static_cast<std::uint32_t>(height - 1)
                                                                         << 14;
  return Riff("VP8L", {0x2F, static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
                       static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)});
}

TEST(WebpSizeTest, TheHeaderGivesTheSizeOfEachKindOfWebPFile) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    std::optional<glm::ivec2> size;
  };
  // The extended form keeps each side less one in three bytes, lowest first: 9F 01 00 is 415, so
  // 416 wide. The lossy form keeps the side itself after the start code 9D 01 2A: A4 01 is 420.
  const Case cases[] = {
      {"a card, lossless", Lossless(420, 588), glm::ivec2(420, 588)},
      {"the largest lossless", Lossless(16384, 1), glm::ivec2(16384, 1)},
      {"extended", Riff("VP8X", {0, 0, 0, 0, 0x9F, 0x01, 0, 0x4B, 0x02, 0}), glm::ivec2(416, 588)},
      {"lossy", Riff("VP8 ", {0, 0, 0, 0x9D, 0x01, 0x2A, 0xA4, 0x01, 0x4C, 0x02}), glm::ivec2(420, 588)},
      {"lossless without its signature", Riff("VP8L", {0x2E, 1, 2, 3, 4}), std::nullopt},
      {"an unknown chunk", Riff("ALPH", {}), std::nullopt},
      {"cut short", {'R', 'I', 'F', 'F', 1, 0, 0, 0, 'W', 'E', 'B', 'P'}, std::nullopt},
      {"a sound, also in RIFF", Riff("fmt ", {}, "WAVE"), std::nullopt},
  };
  for (const Case& item : cases) EXPECT_EQ(ReadImageSize(Write(item.bytes)), item.size) << item.name;
  std::filesystem::remove(std::filesystem::temp_directory_path() / "velmora-webp-size-test.webp");
}

TEST(WebpSizeTest, AGeneratedCardDecodesAtTheSizeItsHeaderGives) {
  const std::filesystem::path face = Resources::DataFolder() / "Sprites/Faces/CLASSIC/hearts_01.webp";
  if (!std::filesystem::exists(face)) GTEST_SKIP() << "no generated art in " << Resources::DataFolder();
  std::string failure;
  const std::optional<Image> decoded = DecodeImageFile(face, failure);
  ASSERT_TRUE(decoded.has_value()) << failure;
  EXPECT_TRUE(decoded->IsWellFormed());
  EXPECT_EQ(ReadImageSize(face), std::optional<glm::ivec2>(glm::ivec2(decoded->width, decoded->height)));
  // The index below relies on this width: row 294, column 210 is the middle of 420 by 588, and + 3
  // picks the alpha among a pixel's four bytes.
  EXPECT_EQ(decoded->width, 420);
  // Opaque in the middle, clear at the rounded corner.
  EXPECT_EQ(decoded->rgba[(static_cast<std::size_t>(294) * 420 + 210) * 4 + 3], 255);
  EXPECT_EQ(decoded->rgba[3], 0);
}

}  // namespace
}  // namespace engine
