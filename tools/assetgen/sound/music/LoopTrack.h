#pragma once

#include <cstddef>
#include <vector>

#include "tools/assetgen/sound/SoundBuffer.h"

namespace assetgen::sound {

// A stereo mix whose end runs straight into its start. Whatever is placed on it wraps around: a
// chord still ringing when the loop ends rings on over its first bar, as it does when the game
// plays the song again and again, so the file's last sample flows into its first. Every sound
// goes to the dry mix and, as much as asked, to a separate bus that feeds the reverb.
class LoopTrack {
 public:
  explicit LoopTrack(double seconds);

  std::size_t Frames() const { return dry_.Frames(); }
  double Seconds() const { return dry_.Seconds(); }

  // startSeconds may be anywhere, before zero or past the end; it is taken modulo the length.
  void Place(const std::vector<float>& sound, double startSeconds, float gain, float pan, float reverbSend);

  const SoundBuffer& Dry() const { return dry_; }
  const SoundBuffer& ReverbSend() const { return send_; }

 private:
  SoundBuffer dry_;
  SoundBuffer send_;
};

}  // namespace assetgen::sound
