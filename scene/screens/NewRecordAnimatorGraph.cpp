/*
 * Builds the animator graph of the new-record mark from two clips, one that switches the mark off
 * and one that stamps it in. Both clips address the mark by the path given to Make, so that path
 * must match the object's place below the animator.
 */
#include "scene/screens/NewRecordAnimatorGraph.h"

#include <vector>

#include <glm/vec3.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorGraph.h"
#include "engine/anim/PropertyBinder.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "game/animation/EndGameScreenAnimations.h"

namespace scene {

namespace {
using game::EndGameScreenAnimations;

// The stamp lands a touch too deep and springs back, as if pressed onto the panel.
constexpr engine::Ease STAMP_EASE = engine::Ease::OUT_BACK;
constexpr engine::Ease FADE_EASE = engine::Ease::OUT_QUAD;

// A key on every frame, so that the clip's straight lines between keys follow the ease to the frame.
template <class Value>
std::vector<engine::AnimationKey> EasedKeys(Value from, Value to, double seconds, engine::Ease ease) {
  std::vector<engine::AnimationKey> keys;
  // Adding 0.5 rounds to the nearest whole frame, where a plain cast could lose one to
  // floating-point error. With frames of 1/60 s, 0.35 s gives 21 steps and 22 keys. The length
  // must come to at least one step, since the lines below divide by it.
  const int steps = static_cast<int>(seconds / engine::Time::FRAME_SECONDS + 0.5);
  for (int step = 0; step <= steps; ++step) {
    const float progress = engine::EaseValue(ease, static_cast<float>(step) / static_cast<float>(steps));
    // OUT_BACK runs past 1 before it settles: at a progress of 1.1 a scale going from 1.6 to 1 is
    // 0.94, a little under its final size.
    keys.push_back({seconds * step / steps, Value(from + (to - from) * progress)});
  }
  return keys;
}

glm::vec3 FlatScale(float scale) { return {scale, scale, 1.0f}; }

std::shared_ptr<const engine::AnimationClip> HiddenClip(const std::string& markPath) {
  auto clip = std::make_shared<engine::AnimationClip>(NewRecordAnimatorGraph::HIDDEN, 0.0, false);
  // A single key at time 0 is enough for a clip of no length.
  clip->AddTrack({markPath, std::string(engine::PropertyBinder::ACTIVE), {{0.0, false}}});
  return clip;
}

std::shared_ptr<const engine::AnimationClip> StampClip(const std::string& markPath) {
  const double seconds = NewRecordAnimatorGraph::STAMP_SECONDS;
  auto clip =
      std::make_shared<engine::AnimationClip>(EndGameScreenAnimations::SHOW_NEW_RECORD, seconds, false);
  // The hidden state leaves the mark inactive, so it has to be switched on at the first frame or
  // the scale and fade would not be seen.
  clip->AddTrack({markPath, std::string(engine::PropertyBinder::ACTIVE), {{0.0, true}}});
  clip->AddTrack({markPath, std::string(engine::PropertyBinder::LOCAL_SCALE),
                  EasedKeys(FlatScale(NewRecordAnimatorGraph::STAMP_START_SCALE), FlatScale(1.0f), seconds,
                            STAMP_EASE)});
  clip->AddTrack(
      {markPath, std::string(engine::PropertyBinder::ALPHA), EasedKeys(0.0f, 1.0f, seconds, FADE_EASE)});
  return clip;
}
}  // namespace

std::shared_ptr<const engine::AnimatorGraph> NewRecordAnimatorGraph::Make(const std::string& markPath) {
  auto graph = std::make_shared<engine::AnimatorGraph>();
  // First, so that it is the default.
  graph->AddState({HIDDEN, HiddenClip(markPath)});
  // No transition in this graph leads to this state, so it has to be started from outside by its
  // name.
  graph->AddState({EndGameScreenAnimations::SHOW_NEW_RECORD, StampClip(markPath)});
  graph->AddTransition({std::nullopt, HIDDEN, EndGameScreenAnimations::RESET_END_GAME_TRIGGER, false});
  return graph;
}

}  // namespace scene
