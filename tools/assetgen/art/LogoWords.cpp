#include "tools/assetgen/art/LogoWords.h"

namespace assetgen {

// Greek capitals drop the accent, as Greek typesetting does for words in all capitals.
const std::vector<LogoWord>& LogoWords::All() {
  static const std::vector<LogoWord> words = {
      {"bg", "ПАСИАНС"},   {"ca", "SOLITARI"},  {"cs", "PASIÁNS"},   {"da", "KABALE"},    {"de", "SOLITÄR"},
      {"el", "ΠΑΣΙΕΝΤΣΑ"}, {"en", "SOLITAIRE"}, {"es", "SOLITARIO"}, {"fi", "PASIANSSI"}, {"fr", "SOLITAIRE"},
      {"hu", "PASZIÁNSZ"}, {"in", "SOLITAIRE"}, {"it", "SOLITARIO"}, {"nl", "PATIENCE"},  {"no", "KABAL"},
      {"pl", "PASJANS"},   {"pt", "PACIÊNCIA"}, {"ro", "PASIENȚĂ"},  {"ru", "ПАСЬЯНС"},   {"sk", "PASIANS"},
      {"sv", "PATIENS"},   {"tr", "PASYANS"},   {"uk", "ПАСЬЯНС"},
  };
  return words;
}

}  // namespace assetgen
