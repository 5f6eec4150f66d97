#pragma once

namespace game {

enum class CardFaceType : int { CLASSIC = 0, VINTAGE = 1, BOLD = 2, ZEMBRA = 3 };

// The values run from 0 without gaps.
inline constexpr int CARD_FACE_TYPE_COUNT = static_cast<int>(CardFaceType::ZEMBRA) + 1;

}  // namespace game
