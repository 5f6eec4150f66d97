#pragma once

namespace engine::ui {

enum class InputContentType {
  STANDARD,  // any printable character
  INTEGER,   // digits, with one minus sign allowed in front
};

}  // namespace engine::ui
