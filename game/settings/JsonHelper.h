#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Json.h"

namespace game {

// Stored texts are records at the top level, so a list is kept as the one member of a wrapper record:
// {"array":[...]}.
class JsonHelper {
 public:
  template <class Element>
  struct Wrapper {
    std::vector<Element> array;

    template <class V>
    void Fields(V& v) {
      v("array", array, engine::JsonPresence::REQUIRED);
    }
  };

  template <class Element>
  static std::string arrayToJson(const std::vector<Element>& array) {
    return engine::Json::Write(Wrapper<Element>{array});
  }

  // An absent or empty text is an empty list. A damaged text leaves array as it was and says why.
  template <class Element>
  static engine::JsonReadResult getJsonArray(std::string_view json, std::vector<Element>& array) {
    Wrapper<Element> wrapper;
    const engine::JsonReadResult result = engine::Json::Read(json.empty() ? EMPTY_ARRAY_TEXT : json, wrapper);
    if (result) array = std::move(wrapper.array);
    return result;
  }

 private:
  static constexpr std::string_view EMPTY_ARRAY_TEXT = "{ \"array\": []}";
};

}  // namespace game
