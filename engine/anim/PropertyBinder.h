#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/anim/AnimatedValue.h"

namespace engine {

class SceneObject;

// Where clips find how to write a property by its name. The transform and active flag are bound here;
// the UI kit (or the game) registers the anchored position and alpha, so clips need nothing of its insides.
class PropertyBinder {
 public:
  static constexpr std::string_view LOCAL_SCALE = "localScale";        // glm::vec3
  static constexpr std::string_view LOCAL_POSITION = "localPosition";  // glm::vec3
  static constexpr std::string_view ACTIVE = "active";                 // bool
  static constexpr std::string_view ANCHORED_POSITION =
      "anchoredPosition";                             // glm::vec2, registered by the UI
  static constexpr std::string_view ALPHA = "alpha";  // float, registered by the UI

  struct Binding {
    std::size_t kind;  // index in AnimatedValue
    std::function<void(SceneObject&, const AnimatedValue&)> set;
  };

  // T is one of the kinds of AnimatedValue.
  template <class T>
  static Binding MakeBinding(std::function<void(SceneObject&, T)> set);
  // A later registration of the same name replaces the earlier.
  template <class T>
  static void Register(std::string_view property, std::function<void(SceneObject&, T)> set) {
    Add(property, MakeBinding<T>(std::move(set)));
  }
  static void Unregister(std::string_view property);
  // Null for a property nobody registered.
  static const Binding* Find(std::string_view property);
  // Back to the bindings of the transform and active flag only, so no test sees another's leftovers.
  static void ResetToBuiltIns();

 private:
  static void Add(std::string_view property, Binding binding);
};

template <class T>
PropertyBinder::Binding PropertyBinder::MakeBinding(std::function<void(SceneObject&, T)> set) {
  return {AnimatedValue(T{}).index(),
          [set = std::move(set)](SceneObject& target, const AnimatedValue& value) {
            set(target, std::get<T>(value));
          }};
}

}  // namespace engine
