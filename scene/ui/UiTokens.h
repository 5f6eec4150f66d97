#pragma once

#include "engine/render/RenderDevice.h"

namespace scene {

// The look every screen and popup shares, in reference pixels of the 1080 x 2220 canvas.
struct UiTokens {
  static constexpr engine::Color INK{0x1D / 255.0f, 0x1F / 255.0f, 0x24 / 255.0f, 1.0f};
  static constexpr engine::Color CREAM{0xFB / 255.0f, 0xF7 / 255.0f, 0xEE / 255.0f, 1.0f};
  static constexpr engine::Color CARD_RED{0xC8 / 255.0f, 0x10 / 255.0f, 0x2E / 255.0f, 1.0f};
  static constexpr engine::Color BRASS{0xD6 / 255.0f, 0xA8 / 255.0f, 0x42 / 255.0f, 1.0f};
  // Brass pressed is #B88A2A: the brass picture tinted by these factors.
  static constexpr engine::Color BRASS_PRESSED_TINT{0xB8 / 255.0f / (0xD6 / 255.0f),
                                                    0x8A / 255.0f / (0xA8 / 255.0f),
                                                    0x2A / 255.0f / (0x42 / 255.0f), 1.0f};
  static constexpr engine::Color DIM{0.0f, 0.0f, 0.0f, 0.55f};
  static constexpr engine::Color SUCCESS{0x3F / 255.0f, 0xA6 / 255.0f, 0x6A / 255.0f, 1.0f};
  static constexpr engine::Color SLATE{0x5A / 255.0f, 0x62 / 255.0f, 0x70 / 255.0f, 1.0f};
  // A disabled tool is drawn at half alpha and still reacts.
  static constexpr float DISABLED_ALPHA = 0.5f;

  static constexpr const char* FONT = "Fonts/NotoSans-Regular";
  static constexpr const char* BOLD_FONT = "Fonts/NotoSans-Bold";
  static constexpr float TITLE_SIZE = 64.0f;
  static constexpr float POPUP_TITLE_SIZE = 52.0f;
  static constexpr float HEADING_SIZE = 48.0f;
  static constexpr float BODY_SIZE = 40.0f;
  static constexpr float LABEL_SIZE = 34.0f;
  // Nothing a player must read is drawn smaller, also when a long language shrinks a text to fit.
  static constexpr float CAPTION_SIZE = 30.0f;

  static constexpr float SPACE_XS = 8.0f;
  static constexpr float SPACE_S = 16.0f;
  static constexpr float SPACE_M = 24.0f;
  static constexpr float SPACE_L = 32.0f;
  static constexpr float SPACE_XL = 48.0f;
  static constexpr float SPACE_XXL = 64.0f;

  static constexpr float BUTTON_HEIGHT = 132.0f;
  static constexpr float TOUCH_TARGET = 126.0f;
  static constexpr float ICON_BUTTON_SIZE = 140.0f;
  static constexpr float ICON_SIZE = 88.0f;
  static constexpr float SWITCH_WIDTH = 132.0f;
  static constexpr float SWITCH_HEIGHT = 72.0f;
  static constexpr float KNOB_SIZE = 60.0f;
};

}  // namespace scene
