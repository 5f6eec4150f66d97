#pragma once

#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// Whether a record is still whole without a member. A record marks the members that give it its shape,
// so that a text lacking them reads as damaged instead of as a record full of defaults.
enum class JsonPresence { MAY_BE_ABSENT, REQUIRED };

namespace detail {
struct JsonFieldProbe {
  template <class Field>
  void operator()(std::string_view, Field&, JsonPresence = JsonPresence::MAY_BE_ABSENT) {}
};

template <class T>
struct IsJsonArray : std::false_type {};
template <class Element, class Allocator>
struct IsJsonArray<std::vector<Element, Allocator>> : std::true_type {};

// Lets a static_assert name the offending kind only in the branch that is instantiated.
template <class T>
inline constexpr bool UNSUPPORTED_JSON_KIND = false;
}  // namespace detail

// A record declares its members once, in stored order, and the same declaration serves writing and
// reading:
//   template <class V> void Fields(V& v) { v("name", name, JsonPresence::REQUIRED); v("order", order); }
template <class T>
concept JsonRecord = requires(T& record, detail::JsonFieldProbe& probe) {
  record.Fields(probe);
};

}  // namespace engine
