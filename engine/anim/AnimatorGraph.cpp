/*
 * Builds the per-layer lists of states and transitions and refuses bad input by throwing. AddState
 * is the call that makes layers, while SetDefaultState and AddTransition look their names up first
 * and so work only on layers and states that exist. That fixes the order of assembly: states
 * first, then the default and the transitions that name them. Each check runs before the list it
 * guards is changed, so a refused state or transition is never stored.
 */
#include "engine/anim/AnimatorGraph.h"

#include <cmath>
#include <stdexcept>

namespace engine {

// Grows the list to reach the layer: asking for layer 2 of an empty graph makes 0, 1 and 2.
// Growing can move the layers, so a reference from here holds only until the next growth.
AnimatorGraph::Layer& AnimatorGraph::LayerForEditing(int layer) {
  if (layer < 0) throw std::invalid_argument("Animator layers are numbered from 0");
  if (static_cast<std::size_t>(layer) >= layers_.size()) layers_.resize(static_cast<std::size_t>(layer) + 1);
  return layers_[static_cast<std::size_t>(layer)];
}

std::optional<std::size_t> AnimatorGraph::FindState(int layer, std::string_view name) const {
  if (layer < 0 || layer >= LayerCount()) return std::nullopt;
  const std::vector<AnimatorState>& states = GetLayer(layer).states;
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == name) return i;
  }
  return std::nullopt;
}

std::size_t AnimatorGraph::RequireState(int layer, std::string_view name) const {
  const std::optional<std::size_t> found = FindState(layer, name);
  if (!found) {
    throw std::invalid_argument("Layer " + std::to_string(layer) + " has no state \"" + std::string(name) +
                                "\"");
  }
  return *found;
}

AnimatorGraph& AnimatorGraph::AddState(AnimatorState state, int layer) {
  if (state.name.empty()) throw std::invalid_argument("An animator state needs a name");
  if (state.clip == nullptr) throw std::invalid_argument("The state \"" + state.name + "\" has no clip");
  // NaN compares false with everything, so the sign test alone would let it through; isfinite
  // stops it and infinity.
  if (!std::isfinite(state.speed) || state.speed < 0) {
    throw std::invalid_argument("The state \"" + state.name + "\" needs a speed of zero or more");
  }
  Layer& editing = LayerForEditing(layer);
  // The search does not resize layers_, so the reference above stays valid up to the push_back.
  if (FindState(layer, state.name)) {
    throw std::invalid_argument("Layer " + std::to_string(layer) + " already has a state \"" + state.name +
                                "\"");
  }
  editing.states.push_back(std::move(state));
  return *this;
}

AnimatorGraph& AnimatorGraph::SetDefaultState(std::string_view name, int layer) {
  // Looked up before LayerForEditing, which would otherwise create a missing layer. The index
  // stays right because states are only ever appended.
  const std::size_t index = RequireState(layer, name);
  LayerForEditing(layer).defaultState = index;
  return *this;
}

AnimatorGraph& AnimatorGraph::AddTransition(AnimatorTransition transition, int layer) {
  // An empty source means any state, so there is no name to check.
  if (transition.from) RequireState(layer, *transition.from);
  RequireState(layer, transition.to);
  if (transition.trigger.empty() && !transition.hasExitTime) {
    // It would fire on every frame and never let the state play.
    throw std::invalid_argument("The transition to \"" + transition.to +
                                "\" needs a trigger or an exit time");
  }
  LayerForEditing(layer).transitions.push_back(std::move(transition));
  return *this;
}

}  // namespace engine
