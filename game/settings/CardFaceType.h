#pragma once

namespace game {

enum class CardFaceType : int { CLASSIC = 0, VINTAGE = 1, BOLD = 2, ZEMBRA = 3 };

}  // namespace game
