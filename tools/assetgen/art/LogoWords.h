#pragma once

#include <string>
#include <vector>

namespace assetgen {

// The logo's second line in each language the game has a string file for: the word players there use
// for this patience game, in the capitals the logo is set in. `code` is the lower-case form of the
// language's two-letter code as the game names language pages ("in" for Indonesian, "el" for Greek).
struct LogoWord {
  std::string code;
  std::string word;
};

class LogoWords {
 public:
  static const std::vector<LogoWord>& All();
};

}  // namespace assetgen
