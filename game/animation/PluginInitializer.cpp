/*
 * Sets the engine's target frame rate and its tween capacities once, on the component's first
 * frame.
 */
#include "game/animation/PluginInitializer.h"

#include "engine/core/Time.h"
#include "engine/tween/TweenEngine.h"

namespace game {

void PluginInitializer::OnFirstFrame() {
  engine::Time::SetTargetFrameRate(TARGET_FRAME_RATE);
  engine::Tweens().SetCapacity(SINGLE_TWEENS_CAPACITY, GROUPED_TWEENS_CAPACITY);
}

}  // namespace game
