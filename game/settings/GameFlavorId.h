#pragma once

namespace game {

// The editions one build can ship as.
enum class GameFlavorId : int { ARDENT = 0, KORVAL = 1, TAVERNO = 2 };

}  // namespace game
