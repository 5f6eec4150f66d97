/*
 * Builds the animator graph that moves between screens: four layers, each with an idle state and
 * one state for each screen in the draw order. MakeScreenAnimatorGraph walks layers and screens
 * and asks ScreenClip for each clip, which is put together from small helpers for active, alpha
 * and drop tracks. Fades drive alpha, while slides drive the property that ScreenDropBinding
 * registers, so that binding has to be registered for the slides to move anything.
 */
#include "scene/screens/ScreenAnimatorGraph.h"

#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorGraph.h"
#include "engine/anim/PropertyBinder.h"
#include "engine/core/Time.h"
#include "game/screens/ScreenAnimationLayer.h"
#include "game/screens/ScreenNavigator.h"
#include "scene/screens/ScreenDropBinding.h"
#include "scene/screens/ScreenLayout.h"

namespace scene {

namespace {
using game::ScreenAnimationLayer;
using game::ScreenID;

// A key on every frame, so that the clip's straight lines between keys follow the ease to the frame.
std::vector<engine::AnimationKey> EasedKeys(float from, float to, double seconds, engine::Ease ease) {
  std::vector<engine::AnimationKey> keys;
  // Rounds to the nearest whole frame: with frames of 1/60 s, a 0.3 s fade gets 18 steps and 19
  // keys, the first at 0 and the last at the clip's end. A length under half a frame would give no
  // steps and a division by zero.
  const int steps = static_cast<int>(seconds / engine::Time::FRAME_SECONDS + 0.5);
  for (int step = 0; step <= steps; ++step) {
    const double time = seconds * step / steps;
    const float progress = engine::EaseValue(ease, static_cast<float>(step) / static_cast<float>(steps));
    keys.push_back({time, from + (to - from) * progress});
  }
  return keys;
}

engine::AnimationTrack Track(ScreenID screen, std::string_view property,
                             std::vector<engine::AnimationKey> keys) {
  // The object's name serves as the track's path, so renaming a screen object without changing
  // ObjectName would cut it off from its clips.
  return engine::AnimationTrack(ScreenLayout::ObjectName(screen), std::string(property), std::move(keys));
}

engine::AnimationTrack ActiveFromStart(ScreenID screen) {
  // A hide clip leaves its screen inactive, so every show clip has to switch it on at the first
  // frame.
  return Track(screen, engine::PropertyBinder::ACTIVE, {{0.0, true}});
}

engine::AnimationTrack InactiveAtEnd(ScreenID screen, double seconds) {
  // The screen stays active until the last key, because switching it off sooner would cut the fade
  // or slide short.
  return Track(screen, engine::PropertyBinder::ACTIVE, {{0.0, true}, {seconds, false}});
}

void AddNavigationEvents(engine::AnimationClip& clip) {
  clip.AddEvent({0.0, game::ScreenNavigator::ANIMATION_START_EVENT});
  // Taken from the clip's own length, so the end event moves with the duration of each kind of
  // clip.
  clip.AddEvent({clip.LengthSeconds(), game::ScreenNavigator::ANIMATION_END_EVENT});
}

std::shared_ptr<engine::AnimationClip> NewClip(ScreenAnimationLayer layer, ScreenID screen, double seconds) {
  // Indexed by the layer's enum value, so the names must stand in the enum's order, and a new
  // layer needs a name here.
  static constexpr const char* LAYER_NAMES[] = {"ShowScreen", "HideScreen", "ShowLayeredScreen",
                                                "HideLayeredScreen"};
  return std::make_shared<engine::AnimationClip>(
      std::string(LAYER_NAMES[static_cast<int>(layer)]) + "_" + std::string(game::ScreenName(screen)),
      seconds, false);
}

std::shared_ptr<const engine::AnimationClip> ScreenClip(ScreenAnimationLayer layer, ScreenID screen) {
  switch (layer) {
    // Showing and hiding take the same time and are both linear, so in a cross-fade started
    // together the two alphas add up to 1: after 0.1 s of 0.3 s the new screen is at about 0.33
    // and the old one at 0.67.
    case ScreenAnimationLayer::SHOW_SCREEN: {
      auto clip = NewClip(layer, screen, ScreenLayout::FADE_SECONDS);
      clip->AddTrack(ActiveFromStart(screen));
      clip->AddTrack(Track(screen, engine::PropertyBinder::ALPHA,
                           EasedKeys(0, 1, ScreenLayout::FADE_SECONDS, engine::Ease::LINEAR)));
      AddNavigationEvents(*clip);
      return clip;
    }
    case ScreenAnimationLayer::HIDE_SCREEN: {
      auto clip = NewClip(layer, screen, ScreenLayout::FADE_SECONDS);
      clip->AddTrack(InactiveAtEnd(screen, ScreenLayout::FADE_SECONDS));
      clip->AddTrack(Track(screen, engine::PropertyBinder::ALPHA,
                           EasedKeys(1, 0, ScreenLayout::FADE_SECONDS, engine::Ease::LINEAR)));
      return clip;
    }
    // The drop goes from 1, a whole height below, to 0, in place. OUT_CUBIC covers most of the way
    // early: at half time, 0.15 s, only 0.125 of the height is left.
    case ScreenAnimationLayer::SHOW_LAYERED_SCREEN: {
      auto clip = NewClip(layer, screen, ScreenLayout::SLIDE_UP_SECONDS);
      clip->AddTrack(ActiveFromStart(screen));
      clip->AddTrack(Track(screen, ScreenDropBinding::PROPERTY,
                           EasedKeys(1, 0, ScreenLayout::SLIDE_UP_SECONDS, ScreenLayout::SLIDE_UP_EASE)));
      AddNavigationEvents(*clip);
      return clip;
    }
    // The reverse, with a slow start: at half time, 0.125 s, IN_CUBIC has moved the screen down by
    // only 0.125 of the height. It ends at a drop of 1, where the next show begins.
    case ScreenAnimationLayer::HIDE_LAYERED_SCREEN: {
      auto clip = NewClip(layer, screen, ScreenLayout::SLIDE_DOWN_SECONDS);
      clip->AddTrack(InactiveAtEnd(screen, ScreenLayout::SLIDE_DOWN_SECONDS));
      clip->AddTrack(Track(screen, ScreenDropBinding::PROPERTY,
                           EasedKeys(0, 1, ScreenLayout::SLIDE_DOWN_SECONDS, ScreenLayout::SLIDE_DOWN_EASE)));
      AddNavigationEvents(*clip);
      return clip;
    }
  }
  // Reached only by a value outside the four cases, as each of them returns its clip.
  return nullptr;
}
}  // namespace

std::shared_ptr<const engine::AnimatorGraph> MakeScreenAnimatorGraph() {
  static constexpr ScreenAnimationLayer LAYERS[] = {
      ScreenAnimationLayer::SHOW_SCREEN, ScreenAnimationLayer::HIDE_SCREEN,
      ScreenAnimationLayer::SHOW_LAYERED_SCREEN, ScreenAnimationLayer::HIDE_LAYERED_SCREEN};
  const std::string idle(game::ScreenName(ScreenID::NONE));
  // The clip has no tracks, so an idle layer changes no screen, and one clip can serve all four
  // layers.
  auto idleClip = std::make_shared<const engine::AnimationClip>(idle, 0.0, false);
  auto graph = std::make_shared<engine::AnimatorGraph>();
  for (const ScreenAnimationLayer layer : LAYERS) {
    // The enum value is also the layer's index in the graph.
    const int index = static_cast<int>(layer);
    // First, so that it is the layer's default.
    graph->AddState({idle, idleClip}, index);
    // The same state name appears in all four layers with a different clip, so a screen's name
    // picks a move only together with a layer. NONE is not in this list and so does not clash with
    // the idle state.
    for (const ScreenID screen : ScreenLayout::SCREENS_IN_DRAW_ORDER) {
      graph->AddState({std::string(game::ScreenName(screen)), ScreenClip(layer, screen)}, index);
    }
  }
  return graph;
}

}  // namespace scene
