#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace engine::ui {

// A pointer to a component, or to an interface of one, that goes null by itself when the component's object
// is destroyed: a control closed in the middle of a touch is never called again, and a control whose
// picture was destroyed stops tinting it.
template <class Target>
class ComponentRef {
 public:
  ComponentRef() = default;
  explicit ComponentRef(Target* target) : target_(target) {
    if (auto* component = dynamic_cast<Component*>(target)) life_ = component->Object().LifeToken();
  }

  Target* Get() const { return life_.expired() ? nullptr : target_; }
  // nullptr also while the component is disabled or its object inactive: such a control is left alone.
  Target* GetIfActive() const {
    auto* component = dynamic_cast<Component*>(Get());
    return component != nullptr && component->IsActiveAndEnabled() ? target_ : nullptr;
  }
  // The owning object, or nullptr when there is none any more.
  SceneObject* Owner() const {
    Target* target = Get();
    auto* component = dynamic_cast<Component*>(target);
    return component != nullptr ? &component->Object() : nullptr;
  }
  void Reset() { *this = ComponentRef(); }

 private:
  Target* target_ = nullptr;
  std::weak_ptr<const void> life_;
};

}  // namespace engine::ui
