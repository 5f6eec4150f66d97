/*
 * Checks the popup handler from outside: which texts each popup writes, what each control does,
 * and how popups follow one another on shared layouts. Two tables drive the broad tests, naming a
 * popup, its layout and the expected result, and ShowPopup and Act turn those names into calls on
 * the handler or presses on a control. Results are read from the event log, the texts in the
 * scene, the visibility and the runtime's quit request. The later tests cover order and time:
 * callbacks that open another popup, and the loading popup's wait, driven by advancing the
 * runtime's clock.
 */
#include <functional>
#include <string>
#include <vector>

#include "game/screens/popups/BasePopup.h"
#include "game/screens/popups/PopupEvents.h"
#include "tests/game/screens/popups/PopupFixture.h"

namespace game::testing {
namespace {

using Log = std::vector<std::string>;

class PopupHandlerTest : public PopupFixture {
 protected:
  // Shows one popup the way its screen does, with callbacks that log.
  void ShowPopup(const std::string& popup) {
    // The names are those of the tables below. One that matches no branch shows nothing, and the
    // case then fails on its checks of visibility, text or log.
    PopupHandler& handler = Handler();
    if (popup == "quit") handler.ShowQuitApplicationPopup();
    // The callback logs the screen it runs on. That proves the match is confirmed while GAME is
    // still current and the navigation to MAIN comes afterwards.
    if (popup == "abandon") {
      handler.ShowAbandonGamePopup(
          [this] { events.push_back("confirm on " + std::string(ScreenName(Navigator().CurrentScreen()))); },
          ScreenID::GAME);
    }
    if (popup == "restart") handler.ShowRestartGamePopup(Logs("confirm"));
    if (popup == "new game") handler.ShowStartNewGamePopup(Logs("confirm"));
    if (popup == "auto-complete") handler.ShowAutoCompletePopup(Logs("confirm"), Logs("deny"));
    if (popup == "saved match") handler.ShowStartSavedGamePopup(Logs("confirm"), Logs("deny"));
    if (popup == "reset statistics") handler.ShowResetStatsPopup(Logs("confirm"));
    if (popup == "no tips") handler.ShowNoMoreTipsPopup();
    if (popup == "no wand move") handler.ShowNoMoreValidMovementsLeftMagicWandPopup();
    if (popup == "nothing to undo") handler.ShowNoMoreMovementsToUndoPopup();
    // Logs both values of the form, so an untouched form gives "confirm 0 off".
    if (popup == "debug")
      handler.ShowDebugModePopup([this](int seed, bool on) {
        events.push_back("confirm " + std::to_string(seed) + (on ? " on" : " off"));
      });
  }
  // "back" is the back key, which the screens turn into the handler's close; the rest are the layout's
  // own controls.
  void Act(const std::string& layout, const std::string& action) {
    // Goes past the layout's controls straight to the handler, which is why the "back" cases
    // expect neither a click nor a callback, even where the close control declines.
    if (action == "back") {
      Handler().HidePopup();
    } else {
      // Layout and control make up the object's name: "YesNo Popup" and "Dim" give "YesNo Popup
      // Dim". A control the layout lacks makes Part throw.
      Press(layout + " " + action);
    }
  }
};

// Walks through the popups on one fixture, so a text left over from the case before would show up
// as a mismatch. The expected texts are key names, as KeyNamedStrings fills them.
TEST_F(PopupHandlerTest, EachPopupWritesItsOwnTextsIntoItsLayout) {
  const struct {
    const char* popup;
    const char* layout;
    const char* title;
    // nullptr where the layout has no message to check, as in the debug form.
    const char* message;
    const char* positive;
    const char* negative;  // nullptr: the layout has no negative button
  } cases[] = {
      {"quit", "YesNo Popup", "QuitApplicationPopupTitle", "QuitApplicationPopupMessage", "Yes", "No"},
      {"abandon", "YesNo Popup", "AbandonGamePopupTitle", "AbandonGamePopupMessage",
       "AbandonGamePopupConfirmButton", "AbandonGamePopupDenyButton"},
      {"restart", "YesNo Popup", "RestartGamePopupTitle", "RestartGamePopupMessage", "Yes", "No"},
      {"new game", "YesNo Popup", "StartNewGamePopupTitle", "StartNewGamePopupMessage", "Yes", "No"},
      {"auto-complete", "YesNo Popup", "AutoCompletePopupTitle", "AutoCompletePopupMessage", "Yes", "No"},
      {"saved match", "YesNo Popup", "SavedGamePopupTitle", "SavedGamePopupMessage", "Yes", "No"},
      {"reset statistics", "YesNo Popup", "ResetStatsPopupTitle", "ResetStatsPopupMessage", "Yes", "No"},
      {"no tips", "OK Popup", "WarningPopupTitle", "NoMoreTipsPopupMessage", "Ok", nullptr},
      {"no wand move", "OK Popup", "WarningPopupTitle", "NoMoreMovementsLeftMagicWandPopupMessage", "Ok",
       nullptr},
      {"nothing to undo", "OK Popup", "WarningPopupTitle", "NoMoreMovementsToUndoPopupMessage", "Ok",
       nullptr},
      {"debug", "GameSeed Popup", "DEBUG", nullptr, "Ok", "Cancel"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.popup);
    ShowPopup(c.popup);
    const std::string layout = c.layout;
    EXPECT_TRUE(Part(layout).ActiveSelf());
    EXPECT_TRUE(Handler().IsPopupVisible());
    EXPECT_EQ(TextOf(layout + " Title"), c.title);
    if (c.message != nullptr) {
      EXPECT_EQ(TextOf(layout + " Message"), c.message);
    }
    EXPECT_EQ(TextOf(layout + " Positive Label"), c.positive);
    if (c.negative != nullptr) {
      EXPECT_EQ(TextOf(layout + " Negative Label"), c.negative);
    }
    // Seven of these popups share one layout. Hiding it here means the active and visible checks
    // of the next case can pass only through that case's own show.
    Handler().HidePopup();
  }
  // The debug form's labels are written once, with the form.
  EXPECT_EQ(TextOf("GameSeed Popup Seed Label"), "GameSeedPopupMessage");
  // The debug form borrows the title key of the auto-complete popup for this label.
  EXPECT_EQ(TextOf("GameSeed Popup AutoComplete Label"), "AutoCompletePopupTitle");
}

TEST_F(PopupHandlerTest, EachControlOfEachPopupDoesWhatItShould) {
  // What follows the press, in order, and whether the popup still shows. Confirms and denies hide the popup
  // before their callbacks run, so "hidden" is checked inside them too (below).
  const struct {
    const char* popup;
    const char* layout;
    const char* action;
    // The exact log, so an extra click or a callback run twice fails as well as a missing one.
    Log log;
    // Whether the runtime has been asked to quit by the end of the case.
    bool quits;
  } cases[] = {
      {"quit", "YesNo Popup", "Negative", {"click"}, false},
      {"quit", "YesNo Popup", "Close", {"click"}, false},
      {"quit", "YesNo Popup", "Dim", {}, false},
      {"quit", "YesNo Popup", "back", {}, false},
      {"abandon", "YesNo Popup", "Positive", {"click", "confirm on GAME", "now on MAIN"}, false},
      {"abandon", "YesNo Popup", "Negative", {"click"}, false},
      {"abandon", "YesNo Popup", "Close", {"click"}, false},
      {"abandon", "YesNo Popup", "Dim", {}, false},
      {"abandon", "YesNo Popup", "back", {}, false},
      {"restart", "YesNo Popup", "Positive", {"click", "confirm"}, false},
      {"restart", "YesNo Popup", "Negative", {"click"}, false},
      {"restart", "YesNo Popup", "Close", {"click"}, false},
      {"restart", "YesNo Popup", "Dim", {}, false},
      {"new game", "YesNo Popup", "Positive", {"click", "confirm"}, false},
      {"new game", "YesNo Popup", "Negative", {"click"}, false},
      {"new game", "YesNo Popup", "back", {}, false},
      {"reset statistics", "YesNo Popup", "Positive", {"click", "confirm"}, false},
      {"reset statistics", "YesNo Popup", "Negative", {"click"}, false},
      {"reset statistics", "YesNo Popup", "Close", {"click"}, false},
      // No, the close control and a tap beside the panel all decline; the back key does not.
      {"auto-complete", "YesNo Popup", "Positive", {"click", "confirm"}, false},
      {"auto-complete", "YesNo Popup", "Negative", {"click", "deny"}, false},
      {"auto-complete", "YesNo Popup", "Close", {"click", "deny"}, false},
      {"auto-complete", "YesNo Popup", "Dim", {"click", "deny"}, false},
      {"auto-complete", "YesNo Popup", "back", {}, false},
      // Closing the saved-match offer leaves the player where they are, the match still stored.
      {"saved match", "YesNo Popup", "Positive", {"click", "confirm"}, false},
      {"saved match", "YesNo Popup", "Negative", {"click", "deny"}, false},
      {"saved match", "YesNo Popup", "Close", {"click"}, false},
      {"saved match", "YesNo Popup", "Dim", {}, false},
      {"saved match", "YesNo Popup", "back", {}, false},
      {"no tips", "OK Popup", "Positive", {"click"}, false},
      {"no tips", "OK Popup", "Close", {"click"}, false},
      {"no tips", "OK Popup", "Dim", {}, false},
      {"no wand move", "OK Popup", "Positive", {"click"}, false},
      {"no wand move", "OK Popup", "back", {}, false},
      {"nothing to undo", "OK Popup", "Positive", {"click"}, false},
      {"nothing to undo", "OK Popup", "Close", {"click"}, false},
      {"debug", "GameSeed Popup", "Positive", {"click", "confirm 0 off"}, false},
      // Its negative button is bound to nothing: it only clicks.
      {"debug", "GameSeed Popup", "Negative", {"click"}, false},
      {"debug", "GameSeed Popup", "Close", {"click"}, false},
      {"debug", "GameSeed Popup", "Dim", {}, false},
      // Last: once asked for, the quit stays asked for.
      {"quit", "YesNo Popup", "Positive", {"click"}, true},
  };
  // The cases share one fixture, so each begins by putting the screen and the log back to a known
  // state.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.popup) + ": " + c.action);
    // The abandon case with "Positive" ends on MAIN. Going back comes before the clear, so that
    // nothing the transition logs counts towards the next case.
    OpenGameScreen();
    events.clear();
    ShowPopup(c.popup);
    // The one case in which the popup stays up. The flag serves directly as the visibility
    // expected below.
    const bool negativeIgnored = std::string(c.popup) == "debug" && std::string(c.action) == "Negative";
    Act(c.layout, c.action);
    // This entry is added by the test and not by a callback, so it stands last: abandoning gives
    // "click", "confirm on GAME", "now on MAIN".
    if (Navigator().CurrentScreen() != ScreenID::GAME) {
      events.push_back("now on " + std::string(ScreenName(Navigator().CurrentScreen())));
    }
    EXPECT_EQ(events, c.log);
    EXPECT_EQ(Handler().IsPopupVisible(), negativeIgnored);
    EXPECT_EQ(runtime.QuitRequested(), c.quits);
    // Closes the debug popup that its negative button left showing. In the other cases the popup
    // is hidden already.
    Handler().HidePopup();
  }
}

TEST_F(PopupHandlerTest, ConfirmAndDenyHideThePopupBeforeTheirCallbacksRun) {
  // Takes one entry for each callback run, so comparing the whole vector also proves that confirm
  // and deny each ran exactly once.
  std::vector<bool> visibleInCallback;
  const auto watch = [&] { visibleInCallback.push_back(Handler().IsPopupVisible()); };
  Handler().ShowAutoCompletePopup(watch, watch);
  Press("YesNo Popup Positive");
  // The first press hid the popup, so it has to be shown again before the other button can be
  // tried.
  Handler().ShowAutoCompletePopup(watch, watch);
  Press("YesNo Popup Negative");
  EXPECT_EQ(visibleInCallback, (std::vector<bool>{false, false}));
}

TEST_F(PopupHandlerTest, AHiddenLayoutsControlsDoNothingAndVisibilityFollowsTheCurrentPopup) {
  // Before the first show there is no current popup, and both hiding and a tap on the background
  // have to cope with that null.
  EXPECT_EQ(Handler().GetCurrentPopup(), nullptr);
  EXPECT_FALSE(Handler().IsPopupVisible());
  Handler().HidePopup();  // nothing to close yet
  Handler().OnPopupBackgroundClick();

  Handler().ShowRestartGamePopup(Logs("confirm"));
  BasePopup* shown = Handler().GetCurrentPopup();
  Handler().HidePopup();
  EXPECT_FALSE(Handler().IsPopupVisible());
  // A current popup can therefore be a hidden one, so code that asks whether something is showing
  // needs IsPopupVisible and not a null check on GetCurrentPopup.
  EXPECT_EQ(Handler().GetCurrentPopup(), shown) << "hiding keeps the popup current";
  events.clear();
  // Calls the buttons' click handlers while their layout is hidden. None of the three may add to
  // the log, not even a click.
  for (const char* control : {"Positive", "Negative", "Close"}) {
    Part("YesNo Popup " + std::string(control)).Get<engine::ui::Button>()->OnClicked({});
  }
  // Skips the button and calls the popup's events directly. The sound still plays, but "confirm"
  // is missing because hiding has dropped the bound callback; Cancel adds nothing.
  Part("YesNo Popup").Get<PopupEvents>()->OnPositiveButtonClick();
  Part("YesNo Popup").Get<PopupEvents>()->Cancel();
  EXPECT_EQ(events, (Log{"click"})) << "only the click of the forced press, and no callback";
}

TEST_F(PopupHandlerTest, OneLayoutServesThePopupThatBoundItLast) {
  Handler().ShowRestartGamePopup(Logs("restart"));
  // Shown without hiding the restart popup first. Both use the same layout, so the new texts and
  // callbacks replace the old ones and "restart" must not appear in the log.
  Handler().ShowStartNewGamePopup(Logs("new game"));
  EXPECT_EQ(TextOf("YesNo Popup Title"), "StartNewGamePopupTitle");
  events.clear();
  Press("YesNo Popup Positive");
  EXPECT_EQ(events, (Log{"click", "new game"}));
}

TEST_F(PopupHandlerTest, AConfirmThatShowsTheNextPopupLeavesThatOneShowing) {
  // The saved-match offer's confirm opens a notice on another layout, and the restart's confirm asks again
  // on its own layout: the popup being pressed is replaced as current while its press runs.
  Handler().ShowStartSavedGamePopup([this] { Handler().ShowNoMoreTipsPopup(); }, nullptr);
  // The order within a press matters here: hide, then run the callback. Hiding after the callback
  // would close the popup that the callback has just opened.
  Press("YesNo Popup Positive");
  EXPECT_TRUE(Part("OK Popup").ActiveSelf());
  EXPECT_EQ(TextOf("OK Popup Message"), "NoMoreTipsPopupMessage");

  // The harder case, as the old and the new popup are one layout object. The confirm rebinds the
  // very callbacks that are being run.
  Handler().ShowRestartGamePopup([this] { Handler().ShowStartNewGamePopup(Logs("asked again")); });
  Press("YesNo Popup Positive");
  EXPECT_TRUE(Handler().IsPopupVisible());
  EXPECT_EQ(TextOf("YesNo Popup Title"), "StartNewGamePopupTitle");
  events.clear();
  // A second press shows that the new binding survived the first one. Clearing the callbacks after
  // running them would have wiped "asked again".
  Press("YesNo Popup Positive");
  EXPECT_EQ(events, (Log{"click", "asked again"}));
}

// Follows the wait on the runtime's clock: the second call at 2.0 s starts the three seconds anew,
// so the popup should hide at 5.0 s and not at 3.0 s.
TEST_F(PopupHandlerTest, LoadingHidesThreeSecondsAfterTheLastCall) {
  Handler().SetLoadingVisibility(true);
  EXPECT_EQ(TextOf("Loading Popup Message"), "Loading");
  EXPECT_TRUE(Handler().IsPopupVisible());
  runtime.Advance(2.0);
  Handler().SetLoadingVisibility(true);
  runtime.Advance(2.9);
  EXPECT_TRUE(Handler().IsPopupVisible()) << "4.9 s after the first call, 2.9 s after the second";
  // 2.9 s and 0.15 s make 3.05 s since the second call, just past the wait.
  runtime.Advance(0.15);
  EXPECT_FALSE(Handler().IsPopupVisible());

  Handler().SetLoadingVisibility(true);
  // An explicit false hides at once, without the wait.
  Handler().SetLoadingVisibility(false);
  EXPECT_FALSE(Part("Loading Popup").ActiveSelf());
  // Lets the wait of the cancelled call run out, to show that it does not bring the popup back.
  runtime.Advance(3.5);
  EXPECT_FALSE(Part("Loading Popup").ActiveSelf());
}

TEST_F(PopupHandlerTest, TheLoadingWaitLeavesAQuestionShownAfterItAlone) {
  Handler().SetLoadingVisibility(true);
  runtime.Advance(1.0);
  Handler().ShowQuitApplicationPopup();
  // 1.0 s and 2.5 s make 3.5 s since the loading call, so its wait is over. It may close only the
  // loading popup, not whichever popup is current by then.
  runtime.Advance(2.5);
  EXPECT_TRUE(Part("YesNo Popup").ActiveSelf());
  EXPECT_TRUE(Handler().IsPopupVisible());
}

}  // namespace
}  // namespace game::testing
