#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "tests/support/SteppedFrames.h"

namespace engine::testing {

inline std::vector<std::int16_t> SineSamples(double seconds, int sampleRate, int channels = 1) {
  const auto frames = static_cast<std::size_t>(std::lround(seconds * sampleRate));
  std::vector<std::int16_t> samples;
  samples.reserve(frames * static_cast<std::size_t>(channels));
  for (std::size_t i = 0; i < frames; ++i) {
    const auto value =
        static_cast<std::int16_t>(8000.0 * std::sin(2.0 * std::numbers::pi * 440.0 * i / sampleRate));
    for (int c = 0; c < channels; ++c) samples.push_back(value);
  }
  return samples;
}

inline std::shared_ptr<AudioClip> SineClip(std::string name, double seconds, int sampleRate = 48000) {
  return AudioClip::FromSamples(std::move(name), SineSamples(seconds, sampleRate), sampleRate, 1);
}

// Sets an environment variable for the life of the object and puts the old value back afterwards.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
  ~ScopedEnvironment() {
    if (old_) {
      setenv(name_.c_str(), old_->c_str(), 1);
    } else {
      unsetenv(name_.c_str());
    }
  }

 private:
  std::string name_;
  std::optional<std::string> old_;
};

// A scene stepped frame by frame on the deterministic clock, with a headless audio system current.
class HeadlessAudioTest : public ::testing::Test {
 protected:
  HeadlessAudioTest() {
    Time::Reset();
    Log::ClearCaptured();
  }
  void Frames(int count) { StepObjectFrames(scene, count); }
  std::vector<AudioEvent> RecordedEvents() const {
    std::vector<AudioEvent> events;
    for (const AudioRecordEntry& entry : audio.Record()) events.push_back(entry.event);
    return events;
  }

  AudioSystem audio{AudioSystem::Mode::HEADLESS};
  Scene scene;  // destroyed first: its teardown still stops sounds on the system
};

}  // namespace engine::testing
