/*
 * Drives an InputField with hand-made SDL events and checks its text, focus, end-edit calls and
 * caret. Frame moves the clock on, hands the events to Input and runs the scene's frame calls,
 * which is how typed keys reach the field. Taps go through the pointer instead, while calls such
 * as Focus, Insert and SetText act on the field directly. The current Input is a global that the
 * fixture sets and must clear again.
 */
#include <cstring>
#include <string>
#include <vector>

#include <SDL_events.h>

#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/FontFolder.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui {
namespace {

// The event starts zeroed and the copy stops one byte short of the buffer, so the text stays
// terminated; a longer text would be cut without a word.
SDL_Event Typed(const char* text) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  std::strncpy(event.text.text, text, sizeof(event.text.text) - 1);
  return event;
}

// A set repeat flag stands for the further presses SDL reports while a key is held down.
SDL_Event KeyPressed(SDL_Keycode key, Uint16 modifiers = KMOD_NONE, bool repeat = false) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.repeat = repeat ? 1 : 0;
  event.key.keysym.sym = key;
  event.key.keysym.mod = modifiers;
  return event;
}

// The field covers 100 to 700 across and 1000 to 1120 upwards, so the taps at (300, 1050) land on
// it.
class InputFieldTest : public UiFixture {
 protected:
  InputFieldTest() {
    Input::SetCurrent(&input);
    SceneObject& object = PlaceImage("SeedField", {100, 1000}, {600, 120}).Object();
    field = &object.AddComponent<InputField>();
    value = &Place("Value", {20, 0}, {560, 120}, &object).AddComponent<Text>();
    value->SetFont(FontFolder::FONT);
    value->SetAlignment(HorizontalAlignment::LEFT, VerticalAlignment::MIDDLE);
    placeholder = &Place("Placeholder", {20, 0}, {560, 120}, &object).AddComponent<Text>();
    placeholder->SetFont(FontFolder::FONT);
    placeholder->SetText("Game seed");
    field->SetTextComponent(value);
    field->SetPlaceholder(placeholder);
    // The listener holds this fixture's address, which is why the destructor has to remove it
    // before the members go.
    field->AddEndEditListener([this](const std::string& text) { ended.push_back(text); });
  }
  ~InputFieldTest() override {
    // The scene outlives this fixture's members, and closing it ends the edit.
    field->RemoveAllEndEditListeners();
    // The Input is a member and dies with the fixture, so the global pointer must not outlast it.
    Input::SetCurrent(nullptr);
  }

  // One frame in which the keyboard reports these events.
  void Frame(const std::vector<SDL_Event>& keyboard) {
    // Time moves by a fixed step before anything else runs, so the caret's blink depends on the
    // number of frames and not on the real clock.
    Time::BeginFrame(Time::FRAME_SECONDS);
    input.ProcessFrame(keyboard);
    scene.RunFrameCalls();
  }

  // Members are built before the constructor's body runs, so the data folder is already set when
  // SetFont names a font in it.
  FontFolder fonts;
  Input input;
  InputField* field = nullptr;
  Text* value = nullptr;
  Text* placeholder = nullptr;
  // The texts passed to the end-edit listener, oldest first.
  std::vector<std::string> ended;
};

TEST_F(InputFieldTest, TypesOnlyWhileItHasTheKeyboard) {
  Frame({Typed("ignored")});
  EXPECT_EQ(field->GetText(), "");

  // The tap gives the field the keyboard. Two events in one frame make "42", backspace leaves "4",
  // and the 7 makes "47"; the text typed before the tap has left no trace.
  Tap({300, 1050});
  EXPECT_TRUE(field->IsFocused());
  Frame({Typed("4"), Typed("2")});
  Frame({KeyPressed(SDLK_BACKSPACE)});
  Frame({Typed("7")});
  EXPECT_EQ(field->GetText(), "47");
  EXPECT_EQ(value->GetText(), "47");
}

TEST_F(InputFieldTest, ThePlaceholderShowsOnlyWhileTheValueIsEmpty) {
  EXPECT_TRUE(placeholder->Enabled());
  field->SetText("12");
  EXPECT_FALSE(placeholder->Enabled());
  field->SetText("");
  EXPECT_TRUE(placeholder->Enabled());
  // The Value text is empty and so is missing from the drawn labels, which leaves the field's own
  // image and the placeholder.
  EXPECT_EQ(DrawnLabels(), (std::vector<std::string>{"SeedField", "Placeholder"}));
}

TEST_F(InputFieldTest, BackspaceRemovesWholeCharactersAndRepeats) {
  field->Focus();
  field->Insert("caf\xC3\xA9");  // "café": the last character is two bytes
  Frame({KeyPressed(SDLK_BACKSPACE)});
  EXPECT_EQ(field->GetText(), "caf");
  // A repeated key event removes a character just as a first press does.
  Frame({KeyPressed(SDLK_BACKSPACE, KMOD_NONE, true)});
  EXPECT_EQ(field->GetText(), "ca");
  field->Backspace();
  field->Backspace();
  field->Backspace();  // nothing left to remove
  EXPECT_EQ(field->GetText(), "");
}

// The same rules are run through typed events, one field serving all the cases. The limit counts
// characters, not bytes: the first case keeps four characters that take six bytes.
TEST_F(InputFieldTest, KeepsToItsLimitAndContentType) {
  const struct {
    const char* what;
    std::size_t limit;
    InputContentType type;
    const char* typed;
    // Refused characters do not use up the limit: in "9x87654" the x is dropped first and the
    // limit of 3 then keeps "987". In the malformed case a lead byte without its follower, an
    // overlong form and an encoded surrogate all vanish, while the z right after the broken lead
    // byte stays.
    const char* kept;
  } cases[] = {
      {"limit in characters", 4, InputContentType::STANDARD, "\xC3\xA9t\xC3\xA9s!", "\xC3\xA9t\xC3\xA9s"},
      {"no limit", 0, InputContentType::STANDARD, "long enough text", "long enough text"},
      {"digits only", 0, InputContentType::INTEGER, "12a3", "123"},
      {"negative", 0, InputContentType::INTEGER, "-5", "-5"},
      {"minus only in front", 0, InputContentType::INTEGER, "5-3", "53"},
      {"one minus", 0, InputContentType::INTEGER, "--1", "-1"},
      {"digits within a limit", 3, InputContentType::INTEGER, "9x87654", "987"},
      {"control characters", 0, InputContentType::STANDARD, "a\tb\nc\x7F", "abc"},
      {"malformed bytes", 0, InputContentType::STANDARD, "a\xC3z\xC0\xAF\xED\xA0\x80!", "az!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Clearing the text here and ending the edit below keep one case's text and focus out of the
    // next.
    field->SetText("");
    field->SetCharacterLimit(c.limit);
    field->SetContentType(c.type);
    field->Focus();
    Frame({Typed(c.typed)});
    EXPECT_EQ(field->GetText(), c.kept);
    field->EndEdit();
  }
}

// The minus is not in front, so it goes, and the remaining 12345678 is cut to five digits.
// Lowering the limit afterwards trims the text already held.
TEST_F(InputFieldTest, SetTextKeepsToTheRulesToo) {
  field->SetContentType(InputContentType::INTEGER);
  field->SetCharacterLimit(5);
  field->SetText("12-345678");
  EXPECT_EQ(field->GetText(), "12345");
  field->SetCharacterLimit(2);
  EXPECT_EQ(field->GetText(), "12");
}

TEST_F(InputFieldTest, PastesTheClipboardWithCtrlV) {
  // The reader stands in for the system clipboard, so the test does not depend on what that holds.
  // The pasted text passes the same filter as typing: the line break, the space and the letters
  // drop out.
  input.SetClipboardReader([] { return std::string("20\n24 seed"); });
  field->SetContentType(InputContentType::INTEGER);
  field->Focus();
  Frame({KeyPressed(SDLK_v, KMOD_LCTRL)});
  EXPECT_EQ(field->GetText(), "2024");
}

TEST_F(InputFieldTest, EndsTheEditOnReturnOrAPressElsewhere) {
  field->Focus();
  // Events of one frame are handled in order: the text arrives before Return ends the edit, so the
  // listener hears "31".
  Frame({Typed("31"), KeyPressed(SDLK_RETURN)});
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(ended, std::vector<std::string>{"31"});
  Frame({Typed("9")});
  EXPECT_EQ(field->GetText(), "31");

  Tap({300, 1050});
  Tap({300, 1050});  // a second click on the field keeps the edit going
  EXPECT_TRUE(field->IsFocused());
  // The start of a touch is enough to end the edit, with no release needed. The listener hears
  // "31" a second time although this edit changed nothing.
  Touch(TouchPhase::BEGAN, {300, 300});  // the table, far from the field
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"31", "31"}));
}

// Deactivating the object counts as ending the edit: the listener gets the text and the event
// system lets go of its focus.
TEST_F(InputFieldTest, ClosingTheFieldEndsItsEdit) {
  field->Focus();
  field->Insert("8");
  field->Object().SetActive(false);
  EXPECT_EQ(ended, std::vector<std::string>{"8"});
  EXPECT_EQ(events->Focused(), nullptr);
}

TEST_F(InputFieldTest, TheCaretBlinksAtTheEndOfTheValue) {
  EXPECT_FALSE(field->IsCaretVisible());
  field->Focus();
  Frame({Typed("1")});
  EXPECT_TRUE(field->IsCaretVisible());
  SceneObject* caretObject = scene.Find("Caret");
  ASSERT_NE(caretObject, nullptr);
  const Image& caret = *caretObject->Get<Image>();
  const float afterOne = RectTransform::Of(*caretObject).ScreenRect().Center().x;
  // The value's rectangle starts at 100 + 20 = 120 on screen, so a caret after one character must
  // stand to the right of that.
  EXPECT_GT(afterOne, 120.0f);
  Frame({Typed("11")});
  EXPECT_GT(RectTransform::Of(*caretObject).ScreenRect().Center().x, afterOne);

  // Half a second on it hides, another half shows it again; typing shows it at once.
  for (int frame = 0; frame < 30; ++frame) Frame({});
  EXPECT_FALSE(field->IsCaretVisible());
  EXPECT_FALSE(caret.Enabled());
  for (int frame = 0; frame < 30; ++frame) Frame({});
  EXPECT_TRUE(field->IsCaretVisible());
  EXPECT_TRUE(caret.Enabled());
  // The caret has just come back on, so 40 frames more run past its visible 30 and into the hidden
  // half. Typing then has to show it, as the blink alone would not.
  for (int frame = 0; frame < 40; ++frame) Frame({});
  Frame({Typed("2")});
  EXPECT_TRUE(field->IsCaretVisible());
}

// NeedsFrame tells how long the loop may sleep. The test compares that promise with the number of
// frames it takes until the caret really changes, over three blinks so that both hiding and
// showing are covered.
TEST_F(InputFieldTest, AFocusedFieldWakesTheLoopForEachBlinkOfItsCaret) {
  EXPECT_TRUE(field->NeedsFrame().IsNone()) << "no caret without the keyboard";
  field->Focus();
  Frame({Typed("1")});
  for (int blink = 0; blink < 3; ++blink) {
    const bool shown = field->IsCaretVisible();
    const double wake = field->NeedsFrame().SecondsFromNow();
    int frames = 0;
    // The cap of 100 frames keeps a caret that never changes from hanging the test; the comparison
    // below then fails instead.
    while (field->IsCaretVisible() == shown && frames < 100) {
      Frame({});
      ++frames;
    }
    // Within a frame of it, and a rounding of the summed frame times more.
    EXPECT_NEAR(frames * Time::FRAME_SECONDS, wake, 1.5 * Time::FRAME_SECONDS) << "blink " << blink;
  }
}

TEST_F(InputFieldTest, AFieldThatDoesNotReactTakesNoKeyboard) {
  field->SetInteractable(false);
  Tap({300, 1050});
  EXPECT_FALSE(field->IsFocused());
}

}  // namespace
}  // namespace engine::ui
