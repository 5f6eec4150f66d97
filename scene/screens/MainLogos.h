#pragma once

#include <vector>

#include "game/localization/LanguageResourcePath.h"

namespace scene {

// The logo of every language the game has texts for, English first.
std::vector<game::LanguageResourcePath> MainLogos();

}  // namespace scene
