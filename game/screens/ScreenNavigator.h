#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "game/screens/ScreenAnimationLayer.h"
#include "game/screens/ScreenID.h"

namespace engine {
class Animator;
}

namespace game {

// Switches between the app's screens by playing the states of the screen animator on its four layers. A
// plain transition replaces the current full screen; a layered one brings a screen over whatever is shown,
// or takes it away again, and leaves the current screen as it was. Needs an Animator on the same object,
// added before it; the screen clips' events call back here.
class ScreenNavigator : public engine::Component {
 public:
  // The animation events the screen clips carry at their first and last frames.
  static constexpr const char* ANIMATION_START_EVENT = "OnNavigationAnimationStart";
  static constexpr const char* ANIMATION_END_EVENT = "OnNavigationAnimationEnd";

  ScreenID CurrentScreen() const { return currentScreen; }

  void StartScreenTransition(ScreenID screenToBeHide, ScreenID screenToBeShow);
  // To show a layered screen X pass (NONE, X); to hide it, (X, NONE).
  void StartLayeredScreenTransition(ScreenID screenToBeHide, ScreenID screenToBeShow);

  // Each observer runs once, at the next matching event; setting one replaces any that has not run yet.
  void SetAnimationStartListener(std::function<void()> action) { animationStartObserver = std::move(action); }
  void SetAnimationEndListener(std::function<void()> action) { animationEndObserver = std::move(action); }

  void OnNavigationAnimationStart() { RunOnce(animationStartObserver); }
  void OnNavigationAnimationEnd() { RunOnce(animationEndObserver); }

 protected:
  void OnCreated() override;

 private:
  static void RunOnce(std::function<void()>& observer);
  // Plays the shown screen's state on one layer and the hidden one's on the other. A clip cut off halfway
  // would leave a screen that is not part of this transition half faded or half slid, and still active,
  // so that it kept the back key: such a clip is finished at once instead.
  void PlayPair(ScreenAnimationLayer showLayer, ScreenID screenToBeShow, ScreenAnimationLayer hideLayer,
                ScreenID screenToBeHide);

  ScreenID currentScreen = ScreenID::MAIN;
  engine::Animator* screenAnimatorController = nullptr;
  std::function<void()> animationStartObserver;
  std::function<void()> animationEndObserver;
};

}  // namespace game
