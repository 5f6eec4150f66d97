/*
 * Builds a clip from tracks and time-ordered events, and writes the tracks' values at a given time
 * into the objects below a root. Apply looks up the property's binding and the target object
 * afresh on every call, and a track that fails a check does not stop the ones after it.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/anim/ObjectPath.h"
#include "engine/anim/PropertyBinder.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

AnimationClip::AnimationClip(std::string name, double lengthSeconds, bool loop)
    : name_(std::move(name)), length_(lengthSeconds), loop_(loop) {
  if (!std::isfinite(length_) || length_ < 0) {
    throw std::invalid_argument("The clip \"" + name_ + "\" needs a length of zero or more seconds");
  }
}

AnimationClip& AnimationClip::AddTrack(AnimationTrack track) {
  tracks_.push_back(std::move(track));
  // Keeps one flag per track at the same index, which WarnOnce reads without a bounds check.
  warned_.push_back(false);
  return *this;
}

AnimationClip& AnimationClip::AddEvent(AnimationEvent event) {
  // Written as a negated range so that NaN, which fails both comparisons, is rejected too.
  if (!(event.time >= 0 && event.time <= length_)) {
    throw std::invalid_argument("The event \"" + event.functionName + "\" lies outside the clip \"" + name_ +
                                "\"");
  }
  // Finds the first event that is strictly later, so a new event at 0.5 goes behind those already
  // at 0.5.
  const auto after = std::upper_bound(events_.begin(), events_.end(), event.time,
                                      [](double time, const AnimationEvent& e) { return time < e.time; });
  events_.insert(after, std::move(event));
  return *this;
}

void AnimationClip::Apply(SceneObject& root, double seconds) const {
  for (std::size_t i = 0; i < tracks_.size(); ++i) {
    const AnimationTrack& track = tracks_[i];
    const PropertyBinder::Binding* binding = PropertyBinder::Find(track.Property());
    if (binding == nullptr) {
      WarnOnce(i, "no binding is registered for \"" + track.Property() + "\"");
      continue;
    }
    if (binding->kind != track.Kind()) {
      WarnOnce(i, "its keys are not the kind of value \"" + track.Property() + "\" takes");
      continue;
    }
    SceneObject* target = ObjectPath::Resolve(root, track.Path());
    if (target == nullptr) {
      WarnOnce(i, "\"" + root.Name() + "\" has no object at \"" + track.Path() + "\"");
      continue;
    }
    binding->set(*target, track.ValueAt(seconds));
  }
}

void AnimationClip::WarnOnce(std::size_t track, const std::string& problem) const {
  // The flag covers the track, not the problem: after a missing binding is reported, a missing
  // object on the same track stays silent.
  if (warned_[track]) return;
  warned_[track] = true;
  Log::Warning("A track of the clip \"" + name_ + "\" is skipped: " + problem);
}

}  // namespace engine
