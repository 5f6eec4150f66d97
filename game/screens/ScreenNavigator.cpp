/*
 * Plays screen changes as pairs of animator states, one on a show layer and one on a hide layer.
 * Both kinds of transition go through PlayPair, which first settles unfinished clips of other
 * screens on those two layers. The clips' events then come back through the handlers set at
 * creation and run the waiting observers once.
 */
#include "game/screens/ScreenNavigator.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "game/resources/SFXRepository.h"

namespace game {

void ScreenNavigator::OnCreated() {
  screenAnimatorController = Get<engine::Animator>();
  // Checked once here, since the transitions use the animator without testing it.
  if (screenAnimatorController == nullptr) {
    throw std::logic_error("The screen navigator \"" + Object().Name() + "\" has no animator");
  }
  screenAnimatorController->SetEventHandler(ANIMATION_START_EVENT, [this] { OnNavigationAnimationStart(); });
  screenAnimatorController->SetEventHandler(ANIMATION_END_EVENT, [this] { OnNavigationAnimationEnd(); });
}

void ScreenNavigator::StartScreenTransition(ScreenID screenToBeHide, ScreenID screenToBeShow) {
  // Changes before the clips play, so CurrentScreen() already names the new screen while the old
  // one is still leaving.
  currentScreen = screenToBeShow;
  PlayPair(ScreenAnimationLayer::SHOW_SCREEN, screenToBeShow, ScreenAnimationLayer::HIDE_SCREEN,
           screenToBeHide);
}

void ScreenNavigator::StartLayeredScreenTransition(ScreenID screenToBeHide, ScreenID screenToBeShow) {
  SFXRepository::PlayShowHideLayeredScreen();
  PlayPair(ScreenAnimationLayer::SHOW_LAYERED_SCREEN, screenToBeShow,
           ScreenAnimationLayer::HIDE_LAYERED_SCREEN, screenToBeHide);
}

void ScreenNavigator::RunOnce(std::function<void()>& observer) {
  // Taken out before it runs, so that an observer which sets the next one does not see it cleared.
  const std::function<void()> action = std::exchange(observer, nullptr);
  if (action) action();
}

void ScreenNavigator::PlayPair(ScreenAnimationLayer showLayer, ScreenID screenToBeShow,
                               ScreenAnimationLayer hideLayer, ScreenID screenToBeHide) {
  for (const ScreenAnimationLayer layer : {showLayer, hideLayer}) {
    const int index = static_cast<int>(layer);
    const std::string playing = screenAnimatorController->CurrentStateName(index);
    // A screen of this transition starts its new clip anyway; finishing its old one first would switch
    // it off and on again.
    if (playing.empty() || playing == ScreenName(ScreenID::NONE) || playing == ScreenName(screenToBeShow) ||
        playing == ScreenName(screenToBeHide)) {
      continue;
    }
    // A normalized time below 1 means the clip is still running; playing it from 1 jumps to its
    // end. If CONFIG is 0.4 through hiding when MAIN gives way to GAME, CONFIG is finished here,
    // while a running MAIN or GAME clip was skipped above.
    if (screenAnimatorController->CurrentNormalizedTime(index) < 1)
      screenAnimatorController->Play(playing, index, 1);
  }
  // NONE is played like any other state: hiding a layered screen X sends the show layer to NONE
  // while the hide layer plays X.
  screenAnimatorController->Play(ScreenName(screenToBeShow), static_cast<int>(showLayer));
  screenAnimatorController->Play(ScreenName(screenToBeHide), static_cast<int>(hideLayer));
}

}  // namespace game
