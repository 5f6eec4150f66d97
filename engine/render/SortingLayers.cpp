/*
 * Keeps one process-wide list of layer names, whose positions are the drawing order, and the set
 * of unknown names already warned about. Set replaces the list, and the lookups search it from the
 * back layer on.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"

namespace engine {

namespace {
struct LayerState {
  std::vector<std::string> names{SortingLayers::DEFAULT_LAYER};
  std::set<std::string, std::less<>> warned;
};

LayerState& State() {
  static LayerState state;
  return state;
}
}  // namespace

void SortingLayers::Set(std::vector<std::string> backToFront) {
  // The list is never empty: IndexOf relies on that for names.front() and for 0 being a valid
  // place.
  if (backToFront.empty()) backToFront.emplace_back(DEFAULT_LAYER);
  State().names = std::move(backToFront);
  // A name that is unknown to the new list too is reported once more.
  State().warned.clear();
}

const std::vector<std::string>& SortingLayers::Names() { return State().names; }

int SortingLayers::IndexOf(std::string_view name) {
  const auto& names = State().names;
  auto found = std::find(names.begin(), names.end(), name);
  if (found != names.end()) return static_cast<int>(found - names.begin());
  if (State().warned.insert(std::string(name)).second) {
    Log::Warning("Unknown sorting layer \"" + std::string(name) + "\": drawn on \"" + names.front() + "\"");
  }
  return 0;
}

bool SortingLayers::Contains(std::string_view name) {
  const auto& names = State().names;
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace engine
