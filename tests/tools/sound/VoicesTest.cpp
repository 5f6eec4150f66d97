#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/tools/sound/SignalProbe.h"
#include "tools/assetgen/AssetError.h"
#include "tools/assetgen/sound/dsp/Tuning.h"
#include "tools/assetgen/sound/voices/BrushKit.h"
#include "tools/assetgen/sound/voices/ElectricPianoVoice.h"
#include "tools/assetgen/sound/voices/FluteVoice.h"
#include "tools/assetgen/sound/voices/MalletVoice.h"
#include "tools/assetgen/sound/voices/PadVoice.h"
#include "tools/assetgen/sound/voices/PluckedStringVoice.h"
#include "tools/assetgen/sound/voices/SoftBassVoice.h"

namespace assetgen::sound {
namespace {

using testing::CentsBetween;
using testing::FundamentalHertz;

struct VoiceCase {
  std::string name;
  std::function<std::vector<float>(const VoiceNote&)> render;
  std::vector<int> notes;
  // Where the pitch is read: after the attack, before the flute's vibrato or
  // any release.
  double fromSeconds;
};

std::vector<VoiceCase> PitchedVoices() {
  return {
      {"plucked string",
       [](const VoiceNote& n) { return PluckedStringVoice().Render(n); },
       {38, 50, 62, 74, 86, 93},
       0.1},
      {"electric piano",
       [](const VoiceNote& n) { return ElectricPianoVoice().Render(n); },
       {48, 57, 64, 72, 81},
       0.2},
      {"mallet", [](const VoiceNote& n) { return MalletVoice().Render(n); }, {60, 69, 79, 88}, 0.3},
      {"soft bass", [](const VoiceNote& n) { return SoftBassVoice().Render(n); }, {33, 38, 45, 52}, 0.2},
      {"pad", [](const VoiceNote& n) { return PadVoice().Render(n); }, {50, 57, 66, 76}, 0.5},
      {"flute", [](const VoiceNote& n) { return FluteVoice().Render(n); }, {64, 71, 78, 86}, 0.1},
  };
}

// The songs are meant to be in tune with each other and with A = 440: every
// voice, across its range, within three cents (the plucked string's delay line
// is the fault this catches first: without the fractional delay its high notes
// go flat by tens of cents).
TEST(VoicesTest, EveryPitchedVoiceIsInTune) {
  for (const VoiceCase& voice : PitchedVoices()) {
    for (const int midi : voice.notes) {
      const std::vector<float> sound = voice.render({static_cast<double>(midi), 0.7, 1.0, 7});
      const double expected = Tuning::MidiToHertz(midi);
      const double measured = FundamentalHertz(sound, voice.fromSeconds, 0.12, expected);
      EXPECT_NEAR(CentsBetween(measured, expected), 0.0, 3.0) << voice.name << " note " << midi;
    }
  }
}

// Notes are laid on the song one after another; one that starts or stops on a
// step would click.
TEST(VoicesTest, NotesStartAndEndInSilence) {
  for (const VoiceCase& voice : PitchedVoices()) {
    const std::vector<float> sound = voice.render({60.0, 1.0, 0.5, 3});
    ASSERT_FALSE(sound.empty()) << voice.name;
    EXPECT_EQ(sound.front(), 0.0f) << voice.name;
    EXPECT_NEAR(sound.back(), 0.0f, 1e-5f) << voice.name;
  }
  const BrushKit kit;
  const std::pair<const char*, std::vector<float>> hits[] = {{"kick", kit.Kick(1.0)},
                                                             {"slap", kit.Slap(1.0, 1)},
                                                             {"sweep", kit.Sweep(1.0, 1.0, 2)},
                                                             {"tick", kit.Tick(1.0, 3)}};
  for (const auto& [name, hit] : hits) {
    EXPECT_EQ(hit.front(), 0.0f) << name;
    EXPECT_NEAR(hit.back(), 0.0f, 1e-5f) << name;
  }
}

// The release follows the key: a longer hold gives a longer note, and a held
// note keeps sounding.
TEST(VoicesTest, HoldingAKeyLengthensTheNote) {
  const ElectricPianoVoice piano;
  const std::vector<float> shortNote = piano.Render({60.0, 0.6, 0.2});
  const std::vector<float> longNote = piano.Render({60.0, 0.6, 1.2});
  EXPECT_GT(longNote.size(), shortNote.size() + SoundBuffer::FramesIn(0.9));
  double late = 0.0;
  for (std::size_t i = SoundBuffer::FramesIn(1.0); i < SoundBuffer::FramesIn(1.1); ++i)
    late = std::max(late, std::fabs(static_cast<double>(longNote[i])));
  EXPECT_GT(late, 0.05);
}

// The same note with the same seed is the same sound; another seed varies the
// noise.
TEST(VoicesTest, SeedsMakeNotesRepeatableAndDistinct) {
  const PluckedStringVoice harp;
  EXPECT_EQ(harp.Render({62.0, 0.6, 0.0, 11}), harp.Render({62.0, 0.6, 0.0, 11}));
  EXPECT_NE(harp.Render({62.0, 0.6, 0.0, 11}), harp.Render({62.0, 0.6, 0.0, 12}));
}

// Above about 12 kHz the delay line would be shorter than its own filters.
TEST(VoicesTest, RefusesAStringTooShortToTune) {
  EXPECT_THROW(PluckedStringVoice().Render({130.0, 0.5, 0.0, 1}), AssetError);
  EXPECT_NO_THROW(PluckedStringVoice().Render({108.0, 0.5, 0.0, 1}));
}

}  // namespace
}  // namespace assetgen::sound
