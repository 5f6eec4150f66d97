#pragma once

#include "engine/render/RenderDevice.h"
#include "engine/ui/TextAlignment.h"
#include "scene/ui/UiTokens.h"

namespace scene {

// How a text looks: its font, size, colour and alignment, and how it fits its rectangle. Every text
// shrinks, down to the caption size, when a long language would overflow it.
struct TextStyle {
  const char* font = UiTokens::FONT;
  float size = UiTokens::BODY_SIZE;
  engine::Color color = UiTokens::CREAM;
  engine::ui::HorizontalAlignment horizontal = engine::ui::HorizontalAlignment::CENTER;
  engine::ui::VerticalAlignment vertical = engine::ui::VerticalAlignment::MIDDLE;
  bool wrap = false;
  float minimumSize = UiTokens::CAPTION_SIZE;

  static TextStyle PopupTitle() {
    return {UiTokens::BOLD_FONT,
            UiTokens::POPUP_TITLE_SIZE,
            UiTokens::CREAM,
            engine::ui::HorizontalAlignment::CENTER,
            engine::ui::VerticalAlignment::MIDDLE,
            true};
  }
  static TextStyle Body() {
    return {UiTokens::FONT,
            UiTokens::BODY_SIZE,
            UiTokens::CREAM,
            engine::ui::HorizontalAlignment::CENTER,
            engine::ui::VerticalAlignment::MIDDLE,
            true};
  }
  static TextStyle Label() {
    return {UiTokens::FONT,
            UiTokens::LABEL_SIZE,
            UiTokens::CREAM,
            engine::ui::HorizontalAlignment::LEFT,
            engine::ui::VerticalAlignment::MIDDLE,
            true};
  }
  // A primary button's ink label; a secondary button takes cream. A label too long for one line takes two
  // before it shrinks further.
  static TextStyle ButtonLabel(engine::Color color = UiTokens::INK) {
    return {UiTokens::BOLD_FONT,
            UiTokens::BODY_SIZE,
            color,
            engine::ui::HorizontalAlignment::CENTER,
            engine::ui::VerticalAlignment::MIDDLE,
            true};
  }
  static TextStyle FieldText() {
    return {UiTokens::FONT,
            UiTokens::BODY_SIZE,
            UiTokens::INK,
            engine::ui::HorizontalAlignment::LEFT,
            engine::ui::VerticalAlignment::MIDDLE,
            false};
  }
  TextStyle WithColor(engine::Color other) const {
    TextStyle style = *this;
    style.color = other;
    return style;
  }
};

}  // namespace scene
