/*
 * Sets up the temporary data folder, the runtime and the repositories for the sound and song
 * tests, and takes them down again. The order in the constructor matters: statics are reset, the
 * files written and the data folder set before the runtime and its resources are built from them.
 * The tests then advance frames and read the audio record, whole or filtered by event.
 */
#include "tests/game/resources/ResourcesFixture.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/WavEncoder.h"
#include "engine/render/PngFile.h"
#include "engine/resources/Resources.h"
#include "game/resources/AnimationRepository.h"
#include "game/resources/FXRepository.h"
#include "game/resources/SfxPools.h"
#include "game/resources/SongRepository.h"
#include "scene/resources/BuildResources.h"

namespace game::testing {

namespace {
constexpr int SAMPLE_RATE = 8000;

void WriteSilence(const std::filesystem::path& file, double seconds) {
  // The product is cut to whole samples: 0.4 s at 8000 a second gives 3200 zeros.
  const std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * SAMPLE_RATE), 0);
  const std::vector<unsigned char> wav = engine::WavEncoder::Encode(samples, SAMPLE_RATE, 1);
  engine::TemporaryFolder::WriteFile(file, std::string(wav.begin(), wav.end()));
}

void WriteSprite(const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  // 4 by 4 pixels of four bytes each, 64 bytes in all, every one at 255.
  engine::Image image{4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 255)};
  engine::SavePng(image, file);
}
}  // namespace

ResourcesFixture::ResourcesFixture() {
  ResetRepositories();
  WriteData(folder.Path() / "data", true);
  engine::Resources::SetDataFolder(folder.Path() / "data");
  runtime = std::make_unique<engine::Runtime>(engine::Runtime::Options{});
  resources = scene::BuildResources(runtime->GetScene());
}

ResourcesFixture::~ResourcesFixture() {
  // The runtime and its scene go first, so the statics are reset only after the components built
  // on it are gone.
  runtime.reset();
  ResetRepositories();
  engine::Resources::SetDataFolder({});
}

void ResourcesFixture::WriteData(const std::filesystem::path& dataFolder, bool withSounds) {
  for (const char* sprite :
       {"glint", "shine", "selection", "ember", "score_balloon_add", "score_balloon_subtract"}) {
    WriteSprite(dataFolder / "Sprites" / (std::string(sprite) + ".png"));
  }
  // Leaving here means that no Sounds folder exists at all, so the sprites load while the clips
  // cannot be found.
  if (!withSounds) return;
  const std::filesystem::path sounds = dataFolder / "Sounds";
  for (const char* effect : {"card_slide_1", "card_slide_2", "card_flip_1", "card_flip_2", "card_foundation",
                             "shuffle", "deal", "reveal_piles", "button_click", "screen_whoosh", "tip_end",
                             "wand_click", "wand_reveal", "undo_click", "replenish"}) {
    WriteSilence(sounds / (std::string(effect) + ".wav"), EFFECT_SECONDS);
  }
  WriteSilence(sounds / "tip_click.wav", TIP_CLICK_SECONDS);
  WriteSilence(sounds / "song_1.wav", SONG_SECONDS);
  WriteSilence(sounds / "song_2.wav", SONG_SECONDS);
}

// Static, so that a test which builds its own runtime without this fixture can clear the same
// state before and after.
void ResourcesFixture::ResetRepositories() {
  AnimationRepository::Reset();
  FXRepository::Reset();
  SfxPools::Reset();
  SongRepository::Reset();
}

const std::vector<engine::AudioRecordEntry>& ResourcesFixture::Record() const {
  return runtime->Audio().Record();
}

void ResourcesFixture::ClearRecord() { runtime->Audio().ClearRecord(); }

// Returns copies in the order of the record, so a result stays usable after ClearRecord(), unlike
// the reference that Record() gives.
std::vector<engine::AudioRecordEntry> ResourcesFixture::RecordOf(engine::AudioEvent event) const {
  std::vector<engine::AudioRecordEntry> entries;
  std::copy_if(Record().begin(), Record().end(), std::back_inserter(entries),
               [event](const engine::AudioRecordEntry& entry) { return entry.event == event; });
  return entries;
}

}  // namespace game::testing
