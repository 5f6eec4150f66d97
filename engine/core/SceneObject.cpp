/*
 * Turns changes of activity into component lifecycle hooks. An object counts as active when its
 * own flag is set and its parent, if it has one, is active. SetActive, and a Transform given a new
 * parent, call RefreshActivity, which updates this object before its children, so that a child
 * reads its parent's new state. The flags created_ and live_ record which hooks have run.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace engine {

SceneObject::SceneObject(Scene& scene, std::string name)
    : scene_(scene), name_(std::move(name)), transform_(*this), lifeToken_(std::make_shared<int>(0)) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active || destroyed_) return;
  activeSelf_ = active;
  RefreshActivity();
}

Component& SceneObject::Attach(std::unique_ptr<Component> owned) {
  Component& component = *owned;
  component.object_ = this;
  component.creationIndex_ = scene_.nextCreationIndex_++;
  components_.push_back(std::move(owned));
  scene_.Register(component);
  if (activeInHierarchy_) {
    component.created_ = true;
    component.OnCreated();
    // OnCreated may have switched the object off, or off and on again, which already enables the
    // component; hence the fresh look at the flags.
    if (component.enabled_ && activeInHierarchy_ && !component.live_) {
      component.live_ = true;
      component.OnEnabled();
    }
  }
  return component;
}

void SceneObject::RefreshActivity() {
  const Transform* parent = transform_.Parent();
  const bool nowActive = activeSelf_ && (parent == nullptr || parent->Object().activeInHierarchy_);
  if (nowActive == activeInHierarchy_) return;
  activeInHierarchy_ = nowActive;
  // Hooks may add components or change activity again, so walk by index and re-check each time.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& component = *components_[i];
    if (activeInHierarchy_) {
      if (!component.created_) {
        component.created_ = true;
        component.OnCreated();
      }
      if (component.enabled_ && activeInHierarchy_ && !component.live_) {
        component.live_ = true;
        component.OnEnabled();
      }
    } else if (component.live_) {
      component.live_ = false;
      scene_.GetScheduler().StopAll(component);
      component.OnDisabled();
    }
  }
  // A copy, because hooks may reparent children and so change the list during the walk.
  const std::vector<Transform*> children = transform_.Children();
  for (Transform* child : children) child->Object().RefreshActivity();
}

}  // namespace engine
