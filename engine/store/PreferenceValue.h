#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace engine {

using PreferenceValue = std::variant<int, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;
using PreferenceKeys = std::set<std::string, std::less<>>;
// A long text as the file holds it: its chunks in order, which joined give the text.
using TextChunks = std::vector<std::string>;
using ChunkedTexts = std::map<std::string, TextChunks, std::less<>>;

// A value the game found it cannot use, to be kept in the file before anything replaces it.
struct SetAsideValue {
  std::string key;
  PreferenceValue value;
  std::string reason;
};

}  // namespace engine
