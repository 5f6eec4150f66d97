/*
 * Edits a UTF-8 string at its end and keeps a text, a placeholder and a caret in step with it.
 * Typed characters and whole replacements both pass through Insert, where Accepts applies the
 * limit and the content type. Focus and EndEdit go through the event system when it can handle
 * them and otherwise call the focus callbacks directly. OnFrame reads the keyboard only while
 * focused_ is set, then refreshes what is shown.
 */
#include "engine/ui/InputField.h"

#include <cmath>
#include <utility>

#include <SDL.h>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {

namespace {

bool IsControl(char32_t character) { return character < 0x20 || (character >= 0x7F && character < 0xA0); }

// The on-screen keyboard of a phone and the input method of a desktop open only while a field edits.
void SetTextInput(bool on) {
  // Text input belongs to SDL's video subsystem, so a program running without a window skips it.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  if (on) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

}  // namespace

void InputField::SetText(std::string_view text) {
  // Clearing first lets Accepts count the limit from zero and allow a leading minus again.
  value_.clear();
  Insert(text);
}

void InputField::SetTextComponent(Text* text) {
  text_ = ComponentRef<Text>(text);
  Show();
}

void InputField::SetPlaceholder(Visual* placeholder) {
  placeholder_ = ComponentRef<Visual>(placeholder);
  Show();
}

void InputField::SetCharacterLimit(std::size_t limit) {
  characterLimit_ = limit;
  // The copy is needed because SetText clears value_ before reading its argument. Going through
  // SetText also cuts a value that is now too long.
  SetText(std::string(value_));
}

void InputField::SetContentType(InputContentType type) {
  contentType_ = type;
  // Characters the new type refuses are dropped from the present value.
  SetText(std::string(value_));
}

void InputField::AddEndEditListener(std::function<void(const std::string&)> listener) {
  if (listener) endEditListeners_.push_back(std::move(listener));
}

bool InputField::Accepts(char32_t character) const {
  if (IsControl(character)) return false;
  // The value is measured before the character is added: with a limit of 3, the third is taken and
  // the fourth refused.
  if (characterLimit_ > 0 && Utf8::Length(value_) >= characterLimit_) return false;
  if (contentType_ == InputContentType::INTEGER) {
    // A minus counts only as the first character, so "1-2" becomes "12".
    return (character >= U'0' && character <= U'9') || (character == U'-' && value_.empty());
  }
  return true;
}

void InputField::Insert(std::string_view typed) {
  std::size_t position = 0;
  char32_t character = 0;
  while (position < typed.size()) {
    // The loop ends only if Next moves position forward even when it returns false.
    if (Utf8::Next(typed, position, character) && Accepts(character)) Utf8::Append(value_, character);
  }
  blinkStart_ = Time::UnscaledSinceStart();
  Show();
}

void InputField::Backspace() {
  value_.erase(Utf8::LastCharacterStart(value_));
  blinkStart_ = Time::UnscaledSinceStart();
  Show();
}

void InputField::Focus() {
  if (focused_ || !IsActiveAndEnabled() || !IsInteractable()) return;
  if (EventSystem* events = EventSystem::Current()) {
    events->SetFocus(this);
  } else {
    OnFocusGained();
  }
}

void InputField::EndEdit() {
  if (!focused_) return;
  EventSystem* events = EventSystem::Current();
  if (events != nullptr && events->Focused() == this) {
    events->ReleaseFocus(*this);
  } else {
    OnFocusLost();
  }
}

void InputField::OnClicked(const PointerEvent& /*event*/) { Focus(); }

void InputField::OnFocusGained() {
  focused_ = true;
  blinkStart_ = Time::UnscaledSinceStart();
  SetTextInput(true);
  Show();
}

void InputField::OnFocusLost() {
  // A second notice must not tell the listeners twice. Clearing focused_ before they run also
  // makes an EndEdit called from a listener return at once.
  if (!focused_) return;
  focused_ = false;
  SetTextInput(false);
  Show();
  // Iterating over a copy lets a listener add or remove listeners without invalidating the loop.
  const auto listeners = endEditListeners_;
  for (const auto& listener : listeners) listener(value_);
}

void InputField::OnDisabled() {
  EndEdit();
  Control::OnDisabled();
}

void InputField::OnFrame() {
  Control::OnFrame();
  // A field that stops being interactable during an edit ends it before this frame's keys are
  // read.
  if (focused_ && !IsInteractable()) EndEdit();
  if (focused_) ReadKeyboard();
  Show();
}

void InputField::ReadKeyboard() {
  if (!Input::HasCurrent()) return;
  const Input& input = Input::Current();
  // Text goes in before Return is looked at, so characters typed in the same frame reach the
  // end-edit listeners.
  for (const std::string& typed : input.TypedText()) Insert(typed);
  if (input.KeyDownOrRepeat(SDLK_BACKSPACE)) Backspace();
  if (input.KeyDown(SDLK_RETURN) || input.KeyDown(SDLK_KP_ENTER)) EndEdit();
}

bool InputField::IsCaretVisible() const {
  if (!focused_) return false;
  const double since = Time::UnscaledSinceStart() - blinkStart_;
  // Shown for the first half of each one-second cycle. Edits reset blinkStart_, which keeps the
  // caret lit right after a keystroke.
  return std::fmod(since, 2.0 * CARET_BLINK_SECONDS) < CARET_BLINK_SECONDS;
}

FrameDemand InputField::NeedsFrame() const {
  if (!focused_) return FrameDemand::None();
  // Counts the half-cycles begun so far to find the end of the current one: 1.2 seconds after
  // blinkStart_, floor(2.4) + 1 = 3, so the next frame is due at 1.5 seconds.
  const double blinks = std::floor((Time::UnscaledSinceStart() - blinkStart_) / CARET_BLINK_SECONDS) + 1;
  return FrameDemand::AtUnscaled(blinkStart_ + blinks * CARET_BLINK_SECONDS);
}

void InputField::Show() {
  if (Text* text = text_.Get()) text->SetText(value_);
  if (Visual* placeholder = placeholder_.Get()) placeholder->SetEnabled(value_.empty());
  PlaceCaret();
}

Image* InputField::Caret() {
  if (Image* caret = caret_.Get()) return caret;
  Text* text = text_.Get();
  if (text == nullptr) return nullptr;
  SceneObject& made = Object().GetScene().CreateObject("Caret", &text->GetTransform());
  auto& caret = made.AddComponent<Image>();
  caret.SetRaycastTarget(false);
  RectTransform& rect = RectTransform::Of(made);
  rect.SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
  caret_ = ComponentRef<Image>(&caret);
  return &caret;
}

void InputField::PlaceCaret() {
  Text* text = text_.Get();
  if (text == nullptr) return;
  const bool visible = IsCaretVisible();
  // A field that has never shown a caret does not create one just to hide it.
  if (!visible && caret_.Get() == nullptr) return;
  Image* caret = Caret();
  caret->SetEnabled(visible);
  if (!visible) return;
  const glm::vec2 line = text->MeasureLine(value_);
  const Rect area = text->GetRectTransform().LocalRect();
  const glm::vec2 origin =
      Text::PlaceContent(area, line, text->GetHorizontalAlignment(), text->GetVerticalAlignment());
  RectTransform& rect = caret->GetRectTransform();
  rect.SetSizeDelta({CARET_WIDTH, line.y});
  rect.SetAnchoredPosition(origin + glm::vec2(line.x, line.y * 0.5f) - area.min);
  caret->SetColor(text->GetColor());
}

}  // namespace engine::ui
