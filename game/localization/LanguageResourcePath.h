#pragma once

#include <string>

#include "engine/platform/SystemLanguage.h"

namespace game {

// One language's own version of a resource (a logo, say), as the scene lists them.
struct LanguageResourcePath {
  engine::SystemLanguage Language = engine::SystemLanguage::UNKNOWN;
  std::string ResourcePath;
};

}  // namespace game
