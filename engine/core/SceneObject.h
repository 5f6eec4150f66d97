#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Transform.h"

namespace engine {

class Component;
class Scene;

// A named object in the scene: a transform, an active flag, a physics layer and the components it owns.
class SceneObject {
 public:
  SceneObject(Scene& scene, std::string name);
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject();

  Scene& GetScene() const { return scene_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool IsDestroyed() const { return destroyed_; }
  // Expires when the object is destroyed: lets tweens, routines and callbacks notice a dead target.
  std::weak_ptr<const void> LifeToken() const { return lifeToken_; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args);

  // The first component of type T on this object, or nullptr.
  template <class T>
  T* Get() const;
  // This object first, then its descendants depth first in sibling order.
  template <class T>
  T* FindInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> CollectInChildren(bool includeInactive = false) const;

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

 private:
  friend class Scene;
  friend class Transform;

  Component& Attach(std::unique_ptr<Component> component);
  // Brings activeInHierarchy of this subtree up to date and runs the lifecycle hooks that the change calls
  // for.
  void RefreshActivity();
  template <class T>
  void Collect(std::vector<T*>& found, bool includeInactive, bool firstOnly) const;

  Scene& scene_;
  std::string name_;
  Transform transform_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;
  bool pendingDestroy_ = false;
  int layer_ = 0;
  std::shared_ptr<const void> lifeToken_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T, class... Args>
T& SceneObject::AddComponent(Args&&... args) {
  return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* SceneObject::Get() const {
  for (const auto& component : components_) {
    if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
  }
  return nullptr;
}

template <class T>
void SceneObject::Collect(std::vector<T*>& found, bool includeInactive, bool firstOnly) const {
  if (!includeInactive && !activeInHierarchy_) return;
  for (const auto& component : components_) {
    if (auto* typed = dynamic_cast<T*>(component.get())) {
      found.push_back(typed);
      if (firstOnly) return;
    }
  }
  for (Transform* child : transform_.Children()) {
    child->Object().Collect(found, includeInactive, firstOnly);
    if (firstOnly && !found.empty()) return;
  }
}

template <class T>
T* SceneObject::FindInChildren(bool includeInactive) const {
  std::vector<T*> found;
  Collect(found, includeInactive, true);
  return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> SceneObject::CollectInChildren(bool includeInactive) const {
  std::vector<T*> found;
  Collect(found, includeInactive, false);
  return found;
}

}  // namespace engine
