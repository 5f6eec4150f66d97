/*
 * Reads a PNG's size from files written in two ways: whole pictures saved by SavePng, and
 * hand-made byte strings that stop after the size. Header builds a valid start, and the unreadable
 * cases are cut or altered copies of it. In those cases the reader has to return nothing rather
 * than a wrong size.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/PngFile.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

// PNG stores its numbers with the highest byte first: 0x0102 becomes 00 00 01 02. The casts keep
// the low eight bits of each shift.
std::string BigEndian(std::uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
          static_cast<char>(value)};
}

// The first bytes of a PNG file up to its width and height, with nothing after them.
std::string Header(std::uint32_t width, std::uint32_t height) {
  // The result is 24 bytes: signature at 0, chunk length at 8, chunk type at 12, width at 16,
  // height at 20. The altered cases below count on these offsets.
  return std::string("\x89PNG\r\n\x1a\n", 8) + BigEndian(13) + "IHDR" + BigEndian(width) + BigEndian(height);
}

class PngSizeTest : public ::testing::Test {
 protected:
  std::filesystem::path Write(const std::string& bytes) {
    const std::filesystem::path file = folder.Path() / "art.png";
    TemporaryFolder::WriteFile(file, bytes);
    return file;
  }

  TemporaryFolder folder;
};

class PngSizeOfSavedFileTest : public PngSizeTest, public ::testing::WithParamInterface<glm::ivec2> {};

TEST_P(PngSizeOfSavedFileTest, IsTheSizeTheImageWasSavedAt) {
  const glm::ivec2 size = GetParam();
  const std::filesystem::path file = folder.Path() / "saved.png";
  ASSERT_TRUE(SavePng(
      Image{size.x, size.y, std::vector<std::uint8_t>(static_cast<std::size_t>(size.x) * size.y * 4, 7)},
      file));
  EXPECT_EQ(ReadPngSize(file), std::optional<glm::ivec2>(size));
}

// 300 and 257 need a second byte; a reader that took the lowest byte alone would see 44 and 1.
INSTANTIATE_TEST_SUITE_P(Sizes, PngSizeOfSavedFileTest,
                         ::testing::Values(glm::ivec2(1, 1), glm::ivec2(5, 3), glm::ivec2(300, 2),
                                           glm::ivec2(2, 257)));

TEST_F(PngSizeTest, ComesFromTheHeaderAloneWithoutThePixels) {
  // The four low bytes all differ, so swapped bytes or swapped sides would show.
  EXPECT_EQ(ReadPngSize(Write(Header(0x0102, 0x0304))),
            std::optional<glm::ivec2>(glm::ivec2(0x0102, 0x0304)));
}

struct UnreadableCase {
  const char* name;
  // A std::string rather than a char pointer, because the headers contain zero bytes that would
  // end a C string early.
  std::string bytes;
  friend void PrintTo(const UnreadableCase& unreadable, std::ostream* out) { *out << unreadable.name; }
};

class PngSizeOfUnreadableFileTest : public PngSizeTest,
                                    public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(PngSizeOfUnreadableFileTest, IsNothing) {
  EXPECT_EQ(ReadPngSize(Write(GetParam().bytes)), std::nullopt);
}

// Cutting at 22 leaves two of the height's four bytes. With line ends converted the signature is a
// byte short, and the four bytes added at the end keep the file longer than a header, so length
// alone cannot give it away. 0x80000000 is one more than the largest int, and 0xffffffff would
// turn into -1.
INSTANTIATE_TEST_SUITE_P(
    Files, PngSizeOfUnreadableFileTest,
    ::testing::Values(UnreadableCase{"empty", ""},
                      UnreadableCase{"text", "not a picture, though long enough for a header"},
                      UnreadableCase{"bad signature", "\x88" + Header(4, 4).substr(1)},
                      UnreadableCase{"line ends converted",
                                     "\x89PNG\n\x1a\n" + Header(4, 4).substr(8) + BigEndian(0)},
                      UnreadableCase{"cut in the height", Header(4, 4).substr(0, 22)},
                      UnreadableCase{"cut after the signature", Header(4, 4).substr(0, 8)},
                      UnreadableCase{"other first chunk", Header(4, 4).replace(12, 4, "IDAT")},
                      UnreadableCase{"zero width", Header(0, 4)}, UnreadableCase{"zero height", Header(4, 0)},
                      UnreadableCase{"absurd width", Header(1u << 24, 4)},
                      UnreadableCase{"width past an int", Header(0x80000000u, 4)},
                      UnreadableCase{"height past an int", Header(4, 0xffffffffu)}));

TEST_F(PngSizeTest, AMissingFileOrAFolderIsNothing) {
  EXPECT_EQ(ReadPngSize(folder.Path() / "nowhere.png"), std::nullopt);
  // A folder does exist, so a check for existence alone would not be enough.
  EXPECT_EQ(ReadPngSize(folder.Path()), std::nullopt);
}

}  // namespace
}  // namespace engine
