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
  if (screenAnimatorController == nullptr) {
    throw std::logic_error("The screen navigator \"" + Object().Name() + "\" has no animator");
  }
  screenAnimatorController->SetEventHandler(ANIMATION_START_EVENT, [this] { OnNavigationAnimationStart(); });
  screenAnimatorController->SetEventHandler(ANIMATION_END_EVENT, [this] { OnNavigationAnimationEnd(); });
}

void ScreenNavigator::StartScreenTransition(ScreenID screenToBeHide, ScreenID screenToBeShow) {
  currentScreen = screenToBeShow;
  Play(ScreenAnimationLayer::SHOW_SCREEN, screenToBeShow);
  Play(ScreenAnimationLayer::HIDE_SCREEN, screenToBeHide);
}

void ScreenNavigator::StartLayeredScreenTransition(ScreenID screenToBeHide, ScreenID screenToBeShow) {
  SFXRepository::PlayShowHideLayeredScreen();
  Play(ScreenAnimationLayer::SHOW_LAYERED_SCREEN, screenToBeShow);
  Play(ScreenAnimationLayer::HIDE_LAYERED_SCREEN, screenToBeHide);
}

void ScreenNavigator::RunOnce(std::function<void()>& observer) {
  // Taken out before it runs, so that an observer which sets the next one does not see it cleared.
  const std::function<void()> action = std::exchange(observer, nullptr);
  if (action) action();
}

void ScreenNavigator::Play(ScreenAnimationLayer layer, ScreenID screen) {
  const int index = static_cast<int>(layer);
  const std::string interrupted = screenAnimatorController->CurrentStateName(index);
  // A clip cut off halfway would leave its screen half faded or half slid, and still active, so that it
  // kept the back key; it is finished at once instead.
  if (!interrupted.empty() && interrupted != ScreenName(ScreenID::NONE) &&
      screenAnimatorController->CurrentNormalizedTime(index) < 1) {
    screenAnimatorController->Play(interrupted, index, 1);
  }
  screenAnimatorController->Play(ScreenName(screen), index);
}

}  // namespace game
