#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/AnimationTrack.h"

namespace engine {

class SceneObject;

// A named stretch of keyframe tracks and events. Clips hold no playhead, so one clip serves any number of
// animators at once.
class AnimationClip {
 public:
  // Throws std::invalid_argument for a negative or non-finite length.
  AnimationClip(std::string name, double lengthSeconds, bool loop);

  const std::string& Name() const { return name_; }
  double LengthSeconds() const { return length_; }
  // A clip without length cannot loop: it would never move on.
  bool Loops() const { return loop_ && length_ > 0; }

  AnimationClip& AddTrack(AnimationTrack track);
  // Throws std::invalid_argument for a time outside the clip.
  AnimationClip& AddEvent(AnimationEvent event);
  const std::vector<AnimationTrack>& Tracks() const { return tracks_; }
  // In time order; events of equal time keep the order they were added in.
  const std::vector<AnimationEvent>& Events() const { return events_; }

  // Writes every track's value at `seconds` into the clip to its object below `root`. A track whose object
  // or property cannot be found is skipped, with one warning for the life of the clip.
  void Apply(SceneObject& root, double seconds) const;

 private:
  void WarnOnce(std::size_t track, const std::string& problem) const;

  std::string name_;
  double length_;
  bool loop_;
  std::vector<AnimationTrack> tracks_;
  std::vector<AnimationEvent> events_;
  mutable std::vector<bool> warned_;  // per track; a missing object would otherwise flood the log every frame
};

}  // namespace engine
