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

  // The same wrapper around elements already written, in order: a long list that changes by one element at a
  // time need not be written anew.
  static std::string writtenElementsToJson(const std::vector<std::string>& elementTexts) {
    std::size_t length = ARRAY_OPENING.size() + ARRAY_CLOSING.size() + elementTexts.size();
    for (const std::string& element : elementTexts) length += element.size();
    std::string text;
    text.reserve(length);
    text += ARRAY_OPENING;
    for (std::size_t i = 0; i < elementTexts.size(); ++i) {
      if (i > 0) text += ',';
      text += elementTexts[i];
    }
    text += ARRAY_CLOSING;
    return text;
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
  static constexpr std::string_view ARRAY_OPENING = R"({"array":[)";
  static constexpr std::string_view ARRAY_CLOSING = "]}";
};

}  // namespace game
