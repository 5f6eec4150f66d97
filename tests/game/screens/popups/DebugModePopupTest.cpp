/*
 * Checks how typed text becomes a game seed, first in the reading function alone and then through
 * the popup. Pressing the positive button hands the seed and the state of the switch to the
 * callback while the popup is still visible; it hides afterwards.
 */
#include <string>

#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "game/screens/popups/DebugModePopupUIHandler.h"
#include "tests/game/screens/popups/PopupFixture.h"

namespace game::testing {
namespace {

TEST(GameSeedReadingTest, ReadsASigned32BitNumberAndZeroForAnythingElse) {
  // Blanks around a number are allowed, but not inside it. The limits are tested on both sides;
  // the smallest int is written as -2147483647 - 1 because 2147483648 does not fit an int before
  // the minus applies.
  const struct {
    const char* text;
    int seed;
  } cases[] = {
      {"", 0},
      {"abc", 0},
      {"12a", 0},
      {"a12", 0},
      {"1 2", 0},
      {"-", 0},
      {"+", 0},
      {"+-5", 0},
      {"3.5", 0},
      {"42", 42},
      {"  42 ", 42},
      {"+7", 7},
      {"-17", -17},
      {"007", 7},
      {"2147483647", 2147483647},
      {"2147483648", 0},
      {"-2147483648", -2147483647 - 1},
      {"-2147483649", 0},
      {"99999999999999999999", 0},
  };
  for (const auto& c : cases) {
    // The quotes make blank and empty texts visible in a failure message.
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    EXPECT_EQ(DebugModePopupUIHandler::ReadGameSeed(c.text), c.seed);
  }
}

class DebugModePopupTest : public PopupFixture {
 protected:
  DebugModePopupUIHandler& View() { return *Part("GameSeed Popup").Get<DebugModePopupUIHandler>(); }
};

TEST_F(DebugModePopupTest, OkHandsTheFieldAndTheSwitchToTheCallbackAndThenHides) {
  const struct {
    const char* typed;
    bool switchOn;
    const char* received;
  } cases[] = {
      {"", false, "0 off"},
      // The field takes digits only: letters typed into it are dropped, and a text of letters reads as 0.
      {"abc", true, "0 on"},
      {"12345", true, "12345 on"},
      {"-250", false, "-250 off"},
      {"4294967296", false, "0 off"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    events.clear();
    bool visibleInCallback = false;
    Handler().ShowDebugModePopup([&](int seed, bool on) {
      // Has to be recorded inside the callback, since the popup is already hidden once Press()
      // returns.
      visibleInCallback = Handler().IsPopupVisible();
      events.push_back(std::to_string(seed) + (on ? " on" : " off"));
    });
    // Insert() adds to what the field holds, so it is emptied first; otherwise the text of the
    // previous case could remain in front.
    View().inputField->SetText("");
    View().inputField->Insert(c.typed);
    View().alwaysAutoCompletableToggle->SetIsOn(c.switchOn);
    Press("GameSeed Popup Positive");
    // The order counts too: the click is logged before the callback runs, and each exactly once.
    EXPECT_EQ(events, (EventLog{"click", c.received}));
    EXPECT_TRUE(visibleInCallback) << "the popup hides after its callback";
    EXPECT_FALSE(Handler().IsPopupVisible());
  }
}

}  // namespace
}  // namespace game::testing
