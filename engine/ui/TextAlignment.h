#pragma once

namespace engine::ui {

enum class HorizontalAlignment { LEFT, CENTER, RIGHT };
enum class VerticalAlignment { TOP, MIDDLE, BOTTOM };

}  // namespace engine::ui
