#pragma once

namespace assetgen {

// Card textures keep the table's 5:7 card and are large enough to stay sharp on a 4K tablet.
inline constexpr int CARD_WIDTH = 420;
inline constexpr int CARD_HEIGHT = 588;
inline constexpr double CARD_CORNER_RADIUS = 0.06 * CARD_WIDTH;

}  // namespace assetgen
