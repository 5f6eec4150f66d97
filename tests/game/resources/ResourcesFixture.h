#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioRecordEntry.h"
#include "engine/platform/Runtime.h"
#include "scene/resources/ResourceHandles.h"
#include "tests/support/TemporaryFolder.h"

namespace game::testing {

// The repositories as the scene builds them, on a headless runtime whose data folder holds silent sounds
// of known lengths and small stand-in sprites, so that what plays and what shows does not hang on the
// generated assets. Every static of the repositories starts fresh and is left fresh.
class ResourcesFixture : public ::testing::Test {
 public:
  // The stand-in sprites, and the sounds too unless `withSounds` is false.
  static void WriteData(const std::filesystem::path& dataFolder, bool withSounds);
  static void ResetRepositories();

 protected:
  static constexpr double EFFECT_SECONDS = 0.4;
  // Longer than a sound's loan, to show it cut off.
  static constexpr double TIP_CLICK_SECONDS = 4.0;
  static constexpr double SONG_SECONDS = 10.0;

  ResourcesFixture();
  ~ResourcesFixture() override;

  void Frames(int count) { runtime->AdvanceFrames(count); }
  engine::Scene& GetScene() { return runtime->GetScene(); }
  const std::vector<engine::AudioRecordEntry>& Record() const;
  void ClearRecord();
  std::vector<engine::AudioRecordEntry> RecordOf(engine::AudioEvent event) const;

  engine::TemporaryFolder folder;
  std::unique_ptr<engine::Runtime> runtime;
  scene::ResourceHandles resources;
};

}  // namespace game::testing
