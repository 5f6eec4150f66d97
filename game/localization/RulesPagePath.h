#pragma once

#include <string>

#include "engine/platform/SystemLanguage.h"

namespace game {

// Where the rules page of a language lies in the data folder. Six languages have a page of their own;
// every other language reads the English one.
class RulesPagePath {
 public:
  static bool HasOwnPage(engine::SystemLanguage language);
  // "rules/" + the language's two-letter code in lower case + ".html", spaces as underscores.
  static std::string For(engine::SystemLanguage language);
};

}  // namespace game
