/*
 * Checks how audio lengths are read from file bytes and how clips are found, shared and refused.
 * The first helpers build small Ogg and WAV files in memory, with no real audio needed for the Ogg
 * ones, since only headers and page positions matter. Those bytes go straight to AudioFileLength,
 * or are written to a temporary data folder from which AudioClip loads them by resource name or
 * full path.
 */
#include <atomic>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/audio/AudioFileLength.h"
#include "engine/audio/WavEncoder.h"
#include "engine/resources/Resources.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace engine {
namespace {

using Bytes = std::vector<unsigned char>;

// Writes the lowest byte first: 44100 is 0xAC44, so four bytes come out as 44 AC 00 00.
void PutLittleEndian(Bytes& out, std::uint64_t value, int byteCount) {
  for (int i = 0; i < byteCount; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

// One Ogg page; the checksum is left zero, which nothing here reads.
Bytes OggPage(std::uint64_t granule, std::uint32_t serial, const Bytes& body) {
  Bytes page = {'O', 'g', 'g', 'S', 0, 0};
  PutLittleEndian(page, granule, 8);
  PutLittleEndian(page, serial, 4);
  PutLittleEndian(page, 0, 4);  // sequence
  PutLittleEndian(page, 0, 4);  // checksum
  // Ogg gives a packet's size as a run of 255s closed by a smaller value: 300 bytes become 255,
  // 45. An exact multiple of 255 needs a closing 0, which the remainder supplies. The count must
  // fit in one byte, so bodies have to stay below 65025 bytes.
  Bytes lacing(body.size() / 255, 255);
  lacing.push_back(static_cast<unsigned char>(body.size() % 255));
  page.push_back(static_cast<unsigned char>(lacing.size()));
  page.insert(page.end(), lacing.begin(), lacing.end());
  page.insert(page.end(), body.begin(), body.end());
  return page;
}

Bytes VorbisIdentification(std::uint32_t rate) {
  Bytes body = {1, 'v', 'o', 'r', 'b', 'i', 's'};
  PutLittleEndian(body, 0, 4);  // version
  body.push_back(2);            // channels
  PutLittleEndian(body, rate, 4);
  body.insert(body.end(), 12, 0);  // bit rates
  body.push_back(0xB8);            // block sizes
  body.push_back(1);               // framing
  return body;
}

Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes joined;
  for (const Bytes& part : parts) joined.insert(joined.end(), part.begin(), part.end());
  return joined;
}

// The length is the last page's granule divided by the rate, so 88200 at 44100 Hz is 2 s. The
// middle page's 4096 must not be mistaken for the end.
Bytes OggVorbis(std::uint32_t rate, std::uint64_t lastGranule) {
  return Join({OggPage(0, 7, VorbisIdentification(rate)), OggPage(4096, 7, Bytes(300, 0x55)),
               OggPage(lastGranule, 7, Bytes(40, 0x55))});
}

Bytes Wav(double seconds, int rate, int channels) {
  const std::vector<std::int16_t> samples = testing::SineSamples(seconds, rate, channels);
  return WavEncoder::Encode(samples, rate, channels);
}

TEST(AudioFileLengthTest, ReadsTheLengthOfEachFormat) {
  const Bytes twoSeconds = OggVorbis(44100, 88200);
  Bytes truncatedTail = twoSeconds;
  const Bytes laterPage = OggPage(999999, 7, Bytes(100, 1));
  // Sixty bytes hold the whole page header but only part of the body. Trusting its granule would
  // give about 22.7 s, so the reader has to fall back to the last complete page.
  truncatedTail.insert(truncatedTail.end(), laterPage.begin(), laterPage.begin() + 60);
  // The pages are well formed but carry an Opus header, so the rate cannot be read where Vorbis
  // keeps it and no length is given.
  Bytes notVorbis =
      Join({OggPage(0, 7, Bytes{'O', 'p', 'u', 's', 'H', 'e', 'a', 'd', 1, 2, 0, 0, 0, 0, 0, 0}),
            OggPage(48000, 7, Bytes(10, 0))});
  const Bytes wav = Wav(0.5, 22050, 2);

  const struct {
    const char* what;
    Bytes bytes;
    std::optional<double> seconds;
  } cases[] = {
      {"OGG Vorbis", twoSeconds, 2.0},
      {"OGG whose last page is cut off", truncatedTail, 2.0},
      {"OGG with another stream's page last", Join({twoSeconds, OggPage(999999, 8, Bytes(10, 0))}), 2.0},
      {"OGG Vorbis with a zero rate", OggVorbis(0, 88200), std::nullopt},
      {"OGG that is not Vorbis", notVorbis, std::nullopt},
      {"OGG cut inside its first page", Bytes(twoSeconds.begin(), twoSeconds.begin() + 30), std::nullopt},
      {"stereo WAV", wav, 0.5},
      {"WAV cut inside its header", Bytes(wav.begin(), wav.begin() + 20), std::nullopt},
      {"neither format", Bytes(64, 0x42), std::nullopt},
      {"nothing", Bytes{}, std::nullopt},
  };
  for (const auto& c : cases) {
    const std::optional<double> seconds = AudioFileLength::Seconds(c.bytes);
    // Checked first and fatally, because the expected value is dereferenced below whenever a
    // length was found.
    ASSERT_EQ(seconds.has_value(), c.seconds.has_value()) << c.what;
    if (seconds) {
      EXPECT_NEAR(*seconds, *c.seconds, 1e-9) << c.what;
    }
  }
}

TEST(WavEncoderTest, RejectsBuffersThatAreNotWholeFrames) {
  const std::vector<std::int16_t> threeSamples = {1, 2, 3};
  // Three samples make one and a half stereo frames. The next two calls fail for a zero rate and
  // for zero channels instead.
  EXPECT_THROW(WavEncoder::Encode(threeSamples, 48000, 2), std::invalid_argument);
  EXPECT_THROW(WavEncoder::Encode(threeSamples, 0, 1), std::invalid_argument);
  EXPECT_THROW(WavEncoder::Encode(threeSamples, 48000, 0), std::invalid_argument);
}

class AudioClipLoadTest : public ::testing::Test {
 protected:
  AudioClipLoadTest() {
    static std::atomic<int> counter{0};
    // The process id keeps parallel test runs apart, and the counter separates tests within one
    // process.
    folder = std::filesystem::temp_directory_path() /
             ("velmora-audio-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(folder / "Sounds");
    Resources::SetDataFolder(folder);
    Log::ClearCaptured();
  }
  ~AudioClipLoadTest() override {
    // The data folder is global, so it is reset before the files behind it disappear.
    Resources::SetDataFolder({});
    std::filesystem::remove_all(folder);
  }
  // Only "Sounds" is created by the constructor, so names must lie there or directly in the
  // folder.
  void Write(const std::string& name, const Bytes& bytes) const {
    std::ofstream out(folder / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  std::filesystem::path folder;
};

TEST_F(AudioClipLoadTest, FindsTheResourceWithoutItsExtensionPreferringOgg) {
  // The two files differ in length, 24000 / 48000 = 0.5 s against 2 s, so the length reveals which
  // one was loaded.
  Write("Sounds/Flip.ogg", OggVorbis(48000, 24000));
  Write("Sounds/Flip.wav", Wav(2.0, 8000, 1));
  Write("Sounds/Deal.wav", Wav(0.25, 8000, 1));

  const auto flip = AudioClip::Load("Sounds/Flip");
  const auto deal = AudioClip::Load("Sounds/Deal");
  ASSERT_TRUE(flip && deal);
  EXPECT_EQ(flip->Name(), "Flip");
  EXPECT_DOUBLE_EQ(flip->LengthSeconds(), 0.5) << "the OGG comes first";
  EXPECT_DOUBLE_EQ(deal->LengthSeconds(), 0.25);
}

TEST_F(AudioClipLoadTest, OneFileGivesOneSharedClip) {
  Write("Sounds/Deal.wav", Wav(0.25, 8000, 1));
  const auto first = AudioClip::Load("Sounds/Deal");
  EXPECT_EQ(AudioClip::Load("Sounds/Deal"), first);
  EXPECT_EQ(AudioClip::LoadFile(folder / "Sounds" / "Deal.wav"), first)
      << "the file named in full is the same clip";
  // A "." in the path must not produce a second clip for the same file.
  EXPECT_EQ(AudioClip::LoadFile(folder / "Sounds" / "." / "Deal.wav"), first);
}

TEST_F(AudioClipLoadTest, MissingOrUnreadableFilesGiveNoClipAndAWarningNamingThePath) {
  Write("Sounds/Broken.ogg", Bytes(100, 0x13));
  const struct {
    const char* resource;
    // A missing resource is reported by the name asked for, since no file was found, while an
    // unreadable one is reported by its full path.
    std::string named;
  } cases[] = {{"Sounds/Nowhere", "\"Sounds/Nowhere\""},
               {"Sounds/Broken", (folder / "Sounds/Broken.ogg").string()}};
  for (const auto& c : cases) {
    // Cleared for each case so that the count of one covers this load alone.
    Log::ClearCaptured();
    EXPECT_EQ(AudioClip::Load(c.resource), nullptr) << c.resource;
    ASSERT_EQ(Log::Captured().size(), 1u) << c.resource;
    EXPECT_EQ(Log::Captured()[0].level, Log::Level::WARNING);
    EXPECT_NE(Log::Captured()[0].text.find(c.named), std::string::npos) << Log::Captured()[0].text;
  }
}

TEST(AudioClipTest, GeneratedSamplesKeepTheirLength) {
  // Stereo samples are interleaved, so 0.8 s at 22050 Hz is 35280 values, and the length must
  // divide by channels as well as rate.
  const std::vector<std::int16_t> stereo = testing::SineSamples(0.8, 22050, 2);
  const auto clip = AudioClip::FromSamples("Tone", stereo, 22050, 2);
  EXPECT_DOUBLE_EQ(clip->LengthSeconds(), 0.8);
  EXPECT_EQ(clip->Name(), "Tone");
}

}  // namespace
}  // namespace engine
