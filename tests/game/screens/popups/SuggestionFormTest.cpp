/*
 * Tests the suggestion form, which is switched on directly instead of being shown through the
 * popup handler. Its view holds the fields, hints and busy state, while its events object holds
 * the callbacks; the tests drive both and read the result from the scene's texts and the event
 * log.
 */
#include "engine/ui/InputField.h"
#include "game/screens/popups/SendSuggestionPopupEvents.h"
#include "game/screens/popups/SendSuggestionPopupUIHandler.h"
#include "tests/game/screens/popups/PopupFixture.h"

namespace game::testing {
namespace {

class SuggestionFormTest : public PopupFixture {
 protected:
  // The base constructor has already built the popups, so the form can be switched on here and is
  // active when each test starts.
  SuggestionFormTest() { popups.suggestion->SetActive(true); }
  SendSuggestionPopupUIHandler& View() { return *popups.suggestionView; }
};

TEST_F(SuggestionFormTest, TheFieldsKeepWhatIsWrittenAndShowTheirHintsWhileEmpty) {
  EXPECT_EQ(TextOf("Suggestion Popup Email Placeholder"), "SendSuggestionPopupEmailPlaceHolder");
  EXPECT_EQ(TextOf("Suggestion Popup Suggestion Placeholder"), "SendSuggestionPopupSuggestionPlaceHolder");
  EXPECT_EQ(TextOf("Suggestion Popup Title"), "SendSuggestionPopupTitle");
  View().SetEmailInputText("player@example.org");
  View().SetSuggestionInputText("More backs, please");
  EXPECT_EQ(View().GetEmailInputText(), "player@example.org");
  EXPECT_EQ(View().GetSuggestionInputText(), "More backs, please");
  View().SetEmailInputPlaceHolder("Your address");
  EXPECT_EQ(TextOf("Suggestion Popup Email Placeholder"), "Your address");
}

TEST_F(SuggestionFormTest, TheSendButtonIgnoresPressesWhileBusy) {
  popups.suggestionEvents->SetOnPositiveButtonClick(Logs("send"));
  View().showLoader("Sending");
  EXPECT_EQ(TextOf("Suggestion Popup Positive Label"), "Sending");
  // A busy button gives no click sound either, so the log stays empty.
  Press("Suggestion Popup Positive");
  EXPECT_TRUE(events.empty());
  // The caller passes the label to put back.
  View().hideLoader("SendSuggestionPopupYes");
  EXPECT_EQ(TextOf("Suggestion Popup Positive Label"), "SendSuggestionPopupYes");
  Press("Suggestion Popup Positive");
  EXPECT_EQ(events, (EventLog{"click", "send"}));
}

TEST_F(SuggestionFormTest, LaterRunsSilentlyAndIsForgottenWhenTheFormHides) {
  popups.suggestionEvents->SetOnLaterButtonClick(Logs("later"));
  popups.suggestionEvents->OnLaterButtonClick();
  EXPECT_EQ(events, (EventLog{"later"}));
  // Hiding drops the callback, so the second call leaves the log at its single "later".
  popups.suggestion->SetActive(false);
  popups.suggestionEvents->OnLaterButtonClick();
  EXPECT_EQ(events, (EventLog{"later"}));
}

}  // namespace
}  // namespace game::testing
