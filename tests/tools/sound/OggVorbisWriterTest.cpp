#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "tests/support/TemporaryFolder.h"
#include "tests/tools/sound/SignalProbe.h"
#include "tools/assetgen/AssetError.h"
#include "tools/assetgen/sound/OggVorbisWriter.h"

namespace assetgen::sound {
namespace {

using engine::TemporaryFolder;

class OggVorbisWriterTest : public ::testing::Test {
 protected:
  TemporaryFolder folder;

  // A chord that differs between the sides, so a swapped or dropped channel
  // shows.
  static SoundBuffer Chord(int channels, double seconds) {
    SoundBuffer sound = SoundBuffer::OfSeconds(channels, seconds);
    for (int channel = 0; channel < channels; ++channel) {
      const std::vector<float> low = testing::Sine(220.0 * (channel + 1), seconds, 0.3);
      const std::vector<float> high = testing::Sine(1318.5, seconds, 0.1);
      for (std::size_t i = 0; i < sound.Frames(); ++i) sound.Channel(channel)[i] = low[i] + high[i];
    }
    return sound;
  }
};

// The game loops songs sample by sample, so the decoded length must be the
// written one exactly, not rounded up to the encoder's block.
TEST_F(OggVorbisWriterTest, DecodesToTheSameLengthRateAndSound) {
  struct Case {
    int channels;
    double seconds;
  };
  for (const Case& c : {Case{1, 0.05}, Case{1, 0.3337}, Case{2, 1.0}, Case{2, 2.71828}}) {
    const SoundBuffer written = Chord(c.channels, c.seconds);
    const std::filesystem::path file = folder.Path() / "chord.ogg";
    OggVorbisWriter::Write(written, file, 0.5f);
    const testing::DecodedOgg read = testing::DecodeOgg(file);
    EXPECT_EQ(read.rate, SoundBuffer::SAMPLE_RATE);
    ASSERT_EQ(read.sound.Channels(), c.channels);
    ASSERT_EQ(read.sound.Frames(), written.Frames()) << c.seconds << " s";
    for (int channel = 0; channel < c.channels; ++channel) {
      double error = 0.0;
      double signal = 0.0;
      // Past the first block, where the codec is still settling in.
      for (std::size_t i = 1024; i < written.Frames() - 1024; ++i) {
        const double difference = read.sound.Channel(channel)[i] - written.Channel(channel)[i];
        error += difference * difference;
        signal += static_cast<double>(written.Channel(channel)[i]) * written.Channel(channel)[i];
      }
      EXPECT_LT(10.0 * std::log10(error / signal), -20.0) << "channel " << channel;
    }
  }
}

TEST_F(OggVorbisWriterTest, WritesTheSameBytesEveryTime) {
  const SoundBuffer sound = Chord(2, 0.5);
  OggVorbisWriter::Write(sound, folder.Path() / "same.ogg", 0.45f);
  const std::string first = TemporaryFolder::ReadFile(folder.Path() / "same.ogg");
  OggVorbisWriter::Write(sound, folder.Path() / "same.ogg", 0.45f);
  EXPECT_EQ(TemporaryFolder::ReadFile(folder.Path() / "same.ogg"), first);
  EXPECT_FALSE(first.empty());
}

// Nothing is left behind by a write that fails: no half file under the real
// name, no temporary.
TEST_F(OggVorbisWriterTest, FailsWithTheFileNamedAndLeavesNothing) {
  TemporaryFolder::WriteFile(folder.Path() / "plain-file", "");
  const std::filesystem::path file = folder.Path() / "plain-file" / "song.ogg";
  try {
    OggVorbisWriter::Write(Chord(2, 0.2), file, 0.45f);
    FAIL() << "writing under a plain file succeeded";
  } catch (const AssetError& error) {
    EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
  }
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path())) ++entries;
  EXPECT_EQ(entries, 1u);
}

TEST_F(OggVorbisWriterTest, RefusesAQualityTheEncoderCannotMake) {
  EXPECT_THROW(OggVorbisWriter::Write(Chord(1, 0.1), folder.Path() / "bad.ogg", 3.0f), AssetError);
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "bad.ogg"));
}

}  // namespace
}  // namespace assetgen::sound
