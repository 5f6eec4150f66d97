#pragma once

#include <string>

namespace engine {

enum class AudioEvent { PLAY, PAUSE, UNPAUSE, STOP, VOLUME };

// One line of what the audio system was asked to do; kept in every mode, so tests can read what played.
struct AudioRecordEntry {
  std::string objectName;
  std::string clipName;
  float volume = 0;  // what is heard: zero while muted
  double time = 0;   // unscaled seconds since start
  AudioEvent event = AudioEvent::PLAY;
};

}  // namespace engine
