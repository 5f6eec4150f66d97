/*
 * Checks how key, text and clipboard events become the per-frame answers of an Input. Each Frame()
 * call starts a new frame, so presses and typed text last for one frame while held keys last until
 * their release event. Pasted text passes through the clipboard reader and the paste filter into
 * the same list as typed text.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "InputFixture.h"

namespace engine {
namespace {

using KeyboardAndTextTest = InputFixture;
using Strings = std::vector<std::string>;

TEST_F(KeyboardAndTextTest, BackIsEscapeOrTheSystemBackKeyOnTheFrameItGoesDown) {
  for (SDL_Keycode back : {SDLK_ESCAPE, SDLK_AC_BACK}) {
    Frame({InputEvents::Key(true, back)});
    EXPECT_TRUE(input.BackPressed()) << SDL_GetKeyName(back);
    EXPECT_TRUE(input.KeyHeld(back));
    // Held down, the keyboard repeats; one press must back out of one screen, not several.
    Frame({InputEvents::Key(true, back, KMOD_NONE, true)});
    EXPECT_FALSE(input.BackPressed());
    EXPECT_TRUE(input.KeyDownOrRepeat(back));
    EXPECT_TRUE(input.KeyHeld(back));
    Frame({InputEvents::Key(false, back)});
    EXPECT_FALSE(input.KeyHeld(back));
    // An empty frame separates the two keys, so the second starts with nothing pressed.
    Frame();
  }
  Frame({InputEvents::Key(true, SDLK_BACKSPACE)});
  EXPECT_FALSE(input.BackPressed());
}

TEST_F(KeyboardAndTextTest, ModifiersFollowTheLatestKeyReport) {
  Frame({InputEvents::Key(true, SDLK_LCTRL, KMOD_LCTRL), InputEvents::Key(true, SDLK_z, KMOD_LCTRL)});
  EXPECT_TRUE(input.CtrlHeld());
  EXPECT_TRUE(input.KeyDown(SDLK_z));
  // Only Ctrl is released here. The modifier state comes from this event, while z stays held
  // because no release of it has arrived.
  Frame({InputEvents::Key(false, SDLK_LCTRL, KMOD_NONE)});
  EXPECT_FALSE(input.CtrlHeld());
  EXPECT_FALSE(input.KeyDown(SDLK_z));
  EXPECT_TRUE(input.KeyHeld(SDLK_z));
}

TEST_F(KeyboardAndTextTest, TypedTextIsKeptInOrderForOneFrame) {
  Frame({InputEvents::Text("Ma"), InputEvents::Text("ñana")});
  EXPECT_EQ(input.TypedText(), (Strings{"Ma", "ñana"}));
  Frame();
  EXPECT_TRUE(input.TypedText().empty());
}

TEST_F(KeyboardAndTextTest, PastedTextJoinsTypedTextCleaned) {
  // The line break becomes one space and the control character at the end is dropped, giving "Ann
  // Lee".
  input.SetClipboardReader([] { return std::string("Ann\r\nLee\x07"); });
  Frame({InputEvents::Text("x"), InputEvents::Key(true, SDLK_v, KMOD_LCTRL)});
  EXPECT_EQ(input.TypedText(), (Strings{"x", "Ann Lee"}));
  // Only a real press pastes: a held shortcut would otherwise paste on every repeat.
  Frame({InputEvents::Key(true, SDLK_v, KMOD_LCTRL, true)});
  EXPECT_TRUE(input.TypedText().empty());
  Frame({InputEvents::Key(true, SDLK_v, KMOD_NONE)});
  EXPECT_TRUE(input.TypedText().empty());
}

TEST_F(KeyboardAndTextTest, AnEmptyClipboardAddsNothing) {
  // Nothing is left after cleaning, and then no entry is added, not even an empty string. The
  // dedicated paste key works without Ctrl.
  input.SetClipboardReader([] { return std::string("\x01\x02"); });
  Frame({InputEvents::Key(true, SDLK_PASTE)});
  EXPECT_TRUE(input.TypedText().empty());
}

TEST(InputEventsTest, LongTextIsCutAtACharacterBoundary) {
  // 15 two-byte letters fill 30 bytes; the sixteenth would straddle SDL's 31-byte limit.
  std::string text;
  for (int i = 0; i < 16; ++i) text += "é";
  const SDL_Event event = InputEvents::Text(text);
  EXPECT_EQ(std::string(event.text.text), text.substr(0, 30));
}

}  // namespace
}  // namespace engine
