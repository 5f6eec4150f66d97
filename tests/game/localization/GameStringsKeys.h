#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/JsonRecord.h"
#include "game/localization/GameStrings.h"

namespace game {

// The keys of a string file, as the record declares them.
inline std::vector<std::string> GameStringsKeys() {
  struct Collector {
    std::vector<std::string> keys;
    void operator()(std::string_view key, std::string&,
                    engine::JsonPresence = engine::JsonPresence::MAY_BE_ABSENT) {
      keys.emplace_back(key);
    }
  } collector;
  GameStrings strings;
  strings.Fields(collector);
  return collector.keys;
}

}  // namespace game
