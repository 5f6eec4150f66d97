#pragma once

#include "tools/assetgen/sound/SoundBuffer.h"
#include "tools/assetgen/sound/dsp/StereoReverb.h"
#include "tools/assetgen/sound/music/LoopTrack.h"

namespace assetgen::sound {

// The last stage of a song: the reverb, the level and a soft limit, all done so that the loop
// stays seamless. The reverb first hears the end of the loop and only then the loop itself, so
// its tail at the top of the song is the one the end of the song leaves behind.
class SongMaster {
 public:
  struct Settings {
    StereoReverb::Settings room;
    float reverbReturn;
    double loudnessLufs;
  };

  // Throws an AssetError for a silent track, which has no level to set.
  static SoundBuffer Finish(const LoopTrack& track, const Settings& settings);

  // Peaks are bent from here...
  static constexpr double LIMIT_KNEE_DB = -6.0;
  // ...towards here, never reached; below the -1 dBFS that leaves room for the encoder.
  static constexpr double LIMIT_CEILING_DB = -1.5;
};

}  // namespace assetgen::sound
