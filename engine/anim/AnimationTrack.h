#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimatedValue.h"
#include "engine/anim/AnimationKey.h"

namespace engine {

// The keys of one property on one object, the object named by a path of names below the animator's own
// ("" is the animator's object, "Panel/Title" a grandchild).
class AnimationTrack {
 public:
  // Keys are put in time order; throws std::invalid_argument when there are none or their kinds differ.
  AnimationTrack(std::string path, std::string property, std::vector<AnimationKey> keys);

  const std::string& Path() const { return path_; }
  const std::string& Property() const { return property_; }
  // The index of the kind in AnimatedValue that every key of this track holds.
  std::size_t Kind() const { return keys_.front().value.index(); }

  // Linear between keys, stepped for flags; held at the first and last key outside them.
  AnimatedValue ValueAt(double time) const;

 private:
  std::string path_;
  std::string property_;
  std::vector<AnimationKey> keys_;
};

}  // namespace engine
