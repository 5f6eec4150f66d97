#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/support/TemporaryFolder.h"
#include "tests/tools/sound/SignalProbe.h"
#include "tools/assetgen/AssetError.h"
#include "tools/assetgen/sound/SoundGenerator.h"
#include "tools/assetgen/sound/dsp/LoudnessMeter.h"

namespace assetgen::sound {
namespace {

using engine::TemporaryFolder;

// What the game loads and what each sound must be, as it comes out of the
// decoder.
struct Expectation {
  const char* name;
  int channels;
  double minSeconds;
  double maxSeconds;
};

constexpr Expectation EFFECTS[] = {
    {"card_slide_1", 1, 0.12, 0.22},
    {"card_slide_2", 1, 0.12, 0.22},
    {"card_flip_1", 1, 0.06, 0.12},
    {"card_flip_2", 1, 0.06, 0.12},
    {"card_foundation", 1, 0.3, 0.5},
    {"shuffle", 1, 0.8, 1.2},
    // 28 cards 40 ms apart: the last one starts at 1.08 s.
    {"deal", 1, 1.1, 1.25},
    {"reveal_piles", 2, 0.45, 0.75},
    {"button_click", 1, 0.03, 0.08},
    {"screen_whoosh", 2, 0.25, 0.45},
    {"tip_click", 1, 0.1, 0.35},
    {"tip_end", 1, 0.3, 1.0},
    {"wand_click", 2, 0.2, 0.6},
    {"wand_reveal", 2, 0.8, 1.3},
    {"undo_click", 1, 0.05, 0.2},
    {"replenish", 1, 0.45, 0.75},
};
constexpr Expectation SONGS[] = {{"song_1", 2, 60.0, 90.0}, {"song_2", 2, 60.0, 90.0}};

std::map<std::string, SoundBuffer> DecodeAll(const std::filesystem::path& folder) {
  std::map<std::string, SoundBuffer> decoded;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    EXPECT_EQ(entry.path().extension(), ".ogg") << entry.path();
    decoded.emplace(entry.path().stem().string(), testing::DecodeOgg(entry.path()).sound);
  }
  return decoded;
}

void ExpectEffect(const Expectation& effect, const SoundBuffer& sound) {
  SCOPED_TRACE(effect.name);
  EXPECT_GE(sound.Seconds(), effect.minSeconds);
  EXPECT_LE(sound.Seconds(), effect.maxSeconds);
  const double peakDb = testing::Decibels(sound.Peak());
  // The encoder moves a peak by a dB or so either way.
  EXPECT_LE(peakDb, -1.5);
  EXPECT_GE(peakDb, -7.0);
  for (int channel = 0; channel < sound.Channels(); ++channel) {
    EXPECT_LT(std::fabs(sound.Channel(channel).back()), 0.005f) << "must end in silence";
  }
}

// The step from the last frame to the first must look like the steps around it: the songs
// restart there on every loop.
void ExpectSeamless(const std::vector<float>& x) {
  float largestNearby = 0.0f;
  for (std::size_t i = 1; i < SoundBuffer::FramesIn(0.01); ++i) {
    largestNearby = std::max(
        {largestNearby, std::fabs(x[i] - x[i - 1]), std::fabs(x[x.size() - i] - x[x.size() - i - 1])});
  }
  EXPECT_LE(std::fabs(x.front() - x.back()), largestNearby);
}

void ExpectSong(const Expectation& song, const SoundBuffer& sound) {
  SCOPED_TRACE(song.name);
  EXPECT_GE(sound.Seconds(), song.minSeconds);
  EXPECT_LE(sound.Seconds(), song.maxSeconds);
  EXPECT_LT(testing::Decibels(sound.Peak()), -1.0);
  EXPECT_NEAR(LoudnessMeter::IntegratedLufs(sound), -20.0, 1.0);
  for (int channel = 0; channel < sound.Channels(); ++channel) ExpectSeamless(sound.Channel(channel));
}

// One generation, read back through the decoder, checked as the game will hear it: every file
// it loads and nothing else, each effect as long as its moment and near -3 dBFS, each song long,
// quiet, unclipped and seamless.
TEST(SoundGeneratorTest, WritesEverySoundTheGameLoads) {
  const TemporaryFolder folder;
  const std::size_t written = GenerateSounds(folder.Path());
  const std::map<std::string, SoundBuffer> decoded = DecodeAll(folder.Path() / "Sounds");

  std::map<std::string, int> expected;
  for (const Expectation& sound : EFFECTS) expected[sound.name] = sound.channels;
  for (const Expectation& sound : SONGS) expected[sound.name] = sound.channels;
  std::map<std::string, int> found;
  for (const auto& [name, sound] : decoded) found[name] = sound.Channels();
  EXPECT_EQ(written, expected.size());
  ASSERT_EQ(found, expected);

  for (const Expectation& effect : EFFECTS) ExpectEffect(effect, decoded.at(effect.name));
  for (const Expectation& song : SONGS) ExpectSong(song, decoded.at(song.name));
}

TEST(SoundGeneratorTest, WritesTheSameBytesOnEveryRun) {
  const TemporaryFolder first;
  const TemporaryFolder second;
  GenerateSounds(first.Path());
  GenerateSounds(second.Path());
  for (const auto& entry : std::filesystem::directory_iterator(first.Path() / "Sounds")) {
    EXPECT_EQ(TemporaryFolder::ReadFile(entry.path()),
              TemporaryFolder::ReadFile(second.Path() / "Sounds" / entry.path().filename()))
        << entry.path().filename();
  }
}

TEST(SoundGeneratorTest, ReportsAFolderItCannotMake) {
  const TemporaryFolder folder;
  TemporaryFolder::WriteFile(folder.Path() / "plain-file", "");
  try {
    GenerateSounds(folder.Path() / "plain-file" / "data");
    FAIL() << "generating under a plain file succeeded";
  } catch (const AssetError& error) {
    EXPECT_NE(std::string(error.what()).find("cannot create the folder"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace assetgen::sound
