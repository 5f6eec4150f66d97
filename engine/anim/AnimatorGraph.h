#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorState.h"
#include "engine/anim/AnimatorTransition.h"

namespace engine {

// The states and transitions of every layer: data only, shared by all animators built from one template.
// Mistakes in it are programming errors found while the scene is assembled, so they throw
// std::invalid_argument rather than being skipped.
class AnimatorGraph {
 public:
  struct Layer {
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::size_t defaultState = 0;
  };

  // The first state of a layer is its default. Adding to a layer past the last makes the layers between.
  AnimatorGraph& AddState(AnimatorState state, int layer = 0);
  AnimatorGraph& SetDefaultState(std::string_view name, int layer = 0);
  // Both states must exist on the layer already.
  AnimatorGraph& AddTransition(AnimatorTransition transition, int layer = 0);

  int LayerCount() const { return static_cast<int>(layers_.size()); }
  const Layer& GetLayer(int layer) const { return layers_.at(static_cast<std::size_t>(layer)); }
  std::optional<std::size_t> FindState(int layer, std::string_view name) const;

 private:
  Layer& LayerForEditing(int layer);
  std::size_t RequireState(int layer, std::string_view name) const;

  std::vector<Layer> layers_;
};

}  // namespace engine
