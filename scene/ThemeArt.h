#pragma once

#include "game/settings/ThemeHandler.h"

namespace scene {

// The looks the player can choose, from the art tools/assetgen draws into the data folder, each list in
// the order of its enumeration. Only the files' headers are read here: a style's pixels are decoded when
// it is first shown, so the styles never chosen cost nothing. A missing file throws
// engine::MissingResource naming it: the table cannot be shown without its art.
game::ThemeStyles LoadThemeStyles();

}  // namespace scene
