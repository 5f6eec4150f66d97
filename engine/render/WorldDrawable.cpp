#include "engine/render/WorldDrawable.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<WorldDrawable*>& Drawables() {
  static std::vector<WorldDrawable*> drawables;
  return drawables;
}
}  // namespace

// A drawable freed while still registered would leave the renderer a dangling pointer.
WorldDrawable::~WorldDrawable() { UnregisterFromDrawing(); }

const std::vector<WorldDrawable*>& WorldDrawable::Registered() { return Drawables(); }

void WorldDrawable::RegisterForDrawing() {
  auto& drawables = Drawables();
  if (std::find(drawables.begin(), drawables.end(), this) == drawables.end()) drawables.push_back(this);
}

void WorldDrawable::UnregisterFromDrawing() {
  auto& drawables = Drawables();
  drawables.erase(std::remove(drawables.begin(), drawables.end(), this), drawables.end());
}

}  // namespace engine
