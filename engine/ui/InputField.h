#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/ComponentRef.h"
#include "engine/ui/Control.h"
#include "engine/ui/IClickReceiver.h"
#include "engine/ui/IFocusReceiver.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputContentType.h"
#include "engine/ui/Text.h"

namespace engine::ui {

// A one-line text field. A click gives it the keyboard; typed and pasted text (the current Input's
// typed text, which includes Ctrl+V) is added at the end, backspace removes the last character, and
// Return, a press elsewhere or losing the focus in any other way ends the edit and tells the end-edit
// listeners. What is shown lives on two texts set by the scene: the value, and a placeholder shown while
// the value is empty. A blinking caret follows the value while the field has the keyboard.
class InputField : public Control, public IClickReceiver, public IFocusReceiver {
 public:
  static constexpr double CARET_BLINK_SECONDS = 0.5;
  static constexpr float CARET_WIDTH = 4.0f;

  const std::string& GetText() const { return value_; }
  // Replaces the value, keeping to the limit and the content type; the end-edit listeners are not told.
  void SetText(std::string_view text);

  void SetTextComponent(Text* text);
  void SetPlaceholder(Visual* placeholder);

  // Characters, not bytes; 0 allows any length.
  std::size_t CharacterLimit() const { return characterLimit_; }
  void SetCharacterLimit(std::size_t limit);
  InputContentType ContentType() const { return contentType_; }
  void SetContentType(InputContentType type);

  void AddEndEditListener(std::function<void(const std::string&)> listener);
  void RemoveAllEndEditListeners() { endEditListeners_.clear(); }

  bool IsFocused() const { return focused_; }
  // While focused, the caret's next blink.
  FrameDemand NeedsFrame() const override;
  // Takes the keyboard, through the event system when there is one.
  void Focus();
  // Gives the keyboard back and tells the end-edit listeners; nothing when the field is not being edited.
  void EndEdit();

  // Edits as the keyboard makes them. Characters the field does not take are dropped one by one, so a
  // paste of "12a3" into a number field gives "123".
  void Insert(std::string_view typed);
  void Backspace();

  bool IsCaretVisible() const;

  void OnClicked(const PointerEvent& event) override;
  void OnFocusGained() override;
  void OnFocusLost() override;

 protected:
  void OnDisabled() override;
  void OnFrame() override;

 private:
  bool Accepts(char32_t character) const;
  void ReadKeyboard();
  void Show();
  void PlaceCaret();
  Image* Caret();

  std::string value_;
  std::size_t characterLimit_ = 0;
  InputContentType contentType_ = InputContentType::STANDARD;
  std::vector<std::function<void(const std::string&)>> endEditListeners_;
  ComponentRef<Text> text_;
  ComponentRef<Visual> placeholder_;
  ComponentRef<Image> caret_;
  bool focused_ = false;
  double blinkStart_ = 0.0;
};

}  // namespace engine::ui
