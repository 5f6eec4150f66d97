/*
 * Gives popup tests a scene without a window, in which the popups and the screen navigation are
 * built as in the game and already stand on the game screen. Tests show a popup through the
 * handler, press its controls by object name, and compare the shared event log with what they
 * expect. The fixture is itself the sound sink, so clicks and logged callbacks land in that one
 * log in the order they happen. Each text equals its key's name, which makes a text written to the
 * wrong place visible.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/localization/GameStrings.h"
#include "game/resources/SFXRepository.h"
#include "game/screens/ScreenNavigator.h"
#include "game/screens/popups/PopupHandler.h"
#include "scene/popups/BuildPopups.h"
#include "scene/screens/BuildScreenNavigation.h"
#include "tests/game/support/EventLog.h"

namespace game::testing {

// Every text names its own key, so a test sees which key a popup wrote where.
inline GameStrings KeyNamedStrings() {
  GameStrings strings;
// The # operator turns the key into a string literal, so VELMORA_KEY(Ok) becomes strings.Ok = "Ok"
// and a name cannot drift from its member.
#define VELMORA_KEY(key) strings.key = #key
  VELMORA_KEY(QuitApplicationPopupTitle);
  VELMORA_KEY(QuitApplicationPopupMessage);
  VELMORA_KEY(AbandonGamePopupTitle);
  VELMORA_KEY(AbandonGamePopupMessage);
  VELMORA_KEY(AbandonGamePopupConfirmButton);
  VELMORA_KEY(AbandonGamePopupDenyButton);
  VELMORA_KEY(RestartGamePopupTitle);
  VELMORA_KEY(RestartGamePopupMessage);
  VELMORA_KEY(StartNewGamePopupTitle);
  VELMORA_KEY(StartNewGamePopupMessage);
  VELMORA_KEY(AutoCompletePopupTitle);
  VELMORA_KEY(AutoCompletePopupMessage);
  VELMORA_KEY(NoMoreMovementsLeftMagicWandPopupMessage);
  VELMORA_KEY(NoMoreTipsPopupMessage);
  VELMORA_KEY(NoMoreMovementsToUndoPopupMessage);
  VELMORA_KEY(SavedGamePopupTitle);
  VELMORA_KEY(SavedGamePopupMessage);
  VELMORA_KEY(ResetStatsPopupTitle);
  VELMORA_KEY(ResetStatsPopupMessage);
  VELMORA_KEY(WarningPopupTitle);
  VELMORA_KEY(SendSuggestionPopupTitle);
  VELMORA_KEY(SendSuggestionPopupMessage);
  VELMORA_KEY(SendSuggestionPopupYes);
  VELMORA_KEY(SendSuggestionPopupEmailPlaceHolder);
  VELMORA_KEY(SendSuggestionPopupSuggestionPlaceHolder);
  VELMORA_KEY(Loading);
  VELMORA_KEY(Ok);
  VELMORA_KEY(Yes);
  VELMORA_KEY(No);
  VELMORA_KEY(Cancel);
  VELMORA_KEY(GameSeedPopupMessage);
#undef VELMORA_KEY
  return strings;
}

// The popup layer and the screen navigation built by the scene code on the headless runtime, on the game
// screen, with every sound and callback written into one log.
class PopupFixture : public ::testing::Test, public SFXRepository::Sink {
 protected:
  PopupFixture() : runtime(engine::Runtime::Options{}) {
    SFXRepository::InstallSink(this);
    navigation = scene::BuildScreenNavigation(runtime.GetScene());
    popups = scene::BuildPopups(runtime.GetScene(), strings);
    // Joins the two separately built parts. Confirming the abandon popup changes the screen
    // through this navigator.
    popups.handler->screenNavigator = navigation.navigator;
    OpenGameScreen();
  }
  // Does nothing when the game screen is already current, so tests may call it before each case.
  // Otherwise it starts the transition from MAIN.
  void OpenGameScreen() {
    if (Navigator().CurrentScreen() != ScreenID::GAME)
      Navigator().StartScreenTransition(ScreenID::MAIN, ScreenID::GAME);
  }
  ScreenNavigator& Navigator() { return *navigation.navigator; }
  // Runs before the members are destroyed, so no sound is sent to a log that is already gone.
  ~PopupFixture() override { SFXRepository::InstallSink(nullptr); }

  void PlayGenericButtonClick() override { events.push_back("click"); }

  // The text is captured by value and outlives the call, while the log is reached through this, so
  // the callback must not run after the fixture is gone.
  std::function<void()> Logs(std::string what) {
    return [this, what] { events.push_back(what); };
  }

  PopupHandler& Handler() { return *popups.handler; }
  // Finds hidden parts too, as tests ask a hidden layout for its active state through it. A wrong
  // name throws, which gtest reports as a failure of that test instead of a null access.
  engine::SceneObject& Part(const std::string& name) {
    engine::SceneObject* found = runtime.GetScene().Find(name, true);
    if (found == nullptr) throw std::runtime_error("no part named " + name);
    return *found;
  }
  std::string TextOf(const std::string& name) { return Part(name).Get<engine::ui::Text>()->GetText(); }
  // A click as the event system gives one: on the control's own button.
  void Press(const std::string& name) { Part(name).Get<engine::ui::Button>()->Click(); }

  // Declared before the runtime and so destroyed after it and its scene. The layout tests assign
  // other texts to this member and show popups without building them again.
  GameStrings strings = KeyNamedStrings();
  engine::Runtime runtime;
  scene::ScreenNavigationHandles navigation;
  scene::PopupHandles popups;
  EventLog events;
};

}  // namespace game::testing
