/*
 * Converts between local and world space and keeps the tree of transforms. Setters change local
 * values; world values are a cache that the getters fill through RefreshWorld and the setters
 * invalidate through WorldChanged. RefreshWorld brings the ancestors up to date first, so a fresh
 * transform never hangs below a stale one, and WorldChanged relies on this when it stops at a
 * marked node. The order of a child list, or of the scene's roots, is the sibling order.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Euler.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

glm::vec3 Transform::LocalEulerAngles() const { return EulerFromQuat(localRotation_); }

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
  localRotation_ = QuatFromEuler(degrees);
  WorldChanged();
}

void Transform::SetLocalPosition(const glm::vec3& position) {
  localPosition_ = position;
  WorldChanged();
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
  localRotation_ = glm::normalize(rotation);
  WorldChanged();
}

void Transform::SetLocalScale(const glm::vec3& scale) {
  localScale_ = scale;
  WorldChanged();
}

glm::vec3 Transform::Position() const {
  RefreshWorld();
  return world_.position;
}

void Transform::SetPosition(const glm::vec3& position) {
  SetLocalPosition(parent_ == nullptr ? position : parent_->InverseTransformPoint(position));
}

glm::quat Transform::Rotation() const {
  RefreshWorld();
  return world_.rotation;
}

void Transform::SetRotation(const glm::quat& rotation) {
  // World rotation is the parent's times the local one, so the parent's inverse goes on the left
  // to get the local one back.
  localRotation_ = parent_ == nullptr ? glm::normalize(rotation)
                                      : glm::normalize(glm::inverse(parent_->Rotation()) * rotation);
  WorldChanged();
}

glm::vec3 Transform::EulerAngles() const { return EulerFromQuat(Rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(QuatFromEuler(degrees)); }

glm::vec3 Transform::LossyScale() const {
  RefreshWorld();
  return world_.lossyScale;
}

glm::mat4 Transform::LocalMatrix() const {
  // A point is scaled first, then rotated, then moved.
  glm::mat4 matrix = glm::translate(glm::mat4(1.0f), localPosition_);
  matrix *= glm::mat4_cast(localRotation_);
  return glm::scale(matrix, localScale_);
}

glm::mat4 Transform::LocalToWorld() const {
  RefreshWorld();
  return world_.localToWorld;
}

glm::mat4 Transform::WorldToLocal() const {
  RefreshWorld();
  // The inverse has a flag of its own, so it is computed only when asked for, and once per change.
  if (inverseStale_) {
    worldToLocal_ = glm::inverse(world_.localToWorld);
    inverseStale_ = false;
  }
  return worldToLocal_;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(WorldToLocal() * glm::vec4(world, 1.0f));
}

void Transform::WorldChanged() {
  if (worldStale_) return;
  worldStale_ = true;
  inverseStale_ = true;
  for (Transform* child : children_) child->WorldChanged();
}

// Each value is worked out exactly as a walk up the chain would, so a cached read and a fresh one agree to
// the bit.
void Transform::RefreshWorld() const {
  if (!worldStale_) return;
  if (parent_ == nullptr) {
    world_ = {LocalMatrix(), localPosition_, localRotation_, localScale_};
  } else {
    parent_->RefreshWorld();
    const World& up = parent_->world_;
    world_ = {up.localToWorld * LocalMatrix(), glm::vec3(up.localToWorld * glm::vec4(localPosition_, 1.0f)),
              glm::normalize(up.rotation * localRotation_), up.lossyScale * localScale_};
  }
  worldStale_ = false;
  inverseStale_ = true;
}

void Transform::SetParent(Transform* parent, bool keepWorldPosition) {
  if (parent == parent_) return;
  // IsChildOf starts at the parent and so does not count a transform as its own child, hence the
  // separate test. Without both, the tree could close into a loop and a walk up the chain would
  // never end.
  if (parent == this || (parent != nullptr && parent->IsChildOf(*this))) {
    Log::Warning("\"" + owner_.Name() + "\" cannot become a child of its own descendant");
    return;
  }
  // Read while the old parent is still in place; after the switch these getters would answer for
  // the new one.
  const glm::vec3 worldPosition = Position();
  const glm::quat worldRotation = Rotation();
  const glm::vec3 worldScale = LossyScale();

  Scene& scene = owner_.GetScene();
  if (parent_ == nullptr) {
    scene.RemoveRoot(*this);
  } else {
    DetachFromParent();
  }
  parent_ = parent;
  if (parent_ == nullptr) {
    scene.AddRoot(*this);
  } else {
    parent_->children_.push_back(this);
  }

  WorldChanged();
  if (keepWorldPosition) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    const glm::vec3 parentScale = parent_ == nullptr ? glm::vec3(1.0f) : parent_->LossyScale();
    // Divides out the parent's scale per axis: a world scale of 2 under a parent scale of 4 gives
    // 0.5 locally. Under a zero scale no local value could restore it, so the world value is
    // stored as it stands.
    localScale_ = glm::vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                            parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                            parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z);
    WorldChanged();
  }
  // Comes last because it may run component hooks, which then find the new parent and placement
  // complete.
  owner_.RefreshActivity();
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

Transform* Transform::FindChild(std::string_view name) const {
  for (Transform* child : children_) {
    if (child->owner_.Name() == name) return child;
  }
  return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* up = parent_; up != nullptr; up = up->parent_) {
    if (up == &ancestor) return true;
  }
  return false;
}

int Transform::SiblingIndex() const {
  const std::vector<Transform*>& siblings =
      parent_ == nullptr ? owner_.GetScene().roots_ : parent_->children_;
  auto found = std::find(siblings.begin(), siblings.end(), this);
  return found == siblings.end() ? -1 : static_cast<int>(found - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  std::vector<Transform*>& siblings = parent_ == nullptr ? owner_.GetScene().roots_ : parent_->children_;
  // Taken out first, so the index counts among the others: moving A to 1 in A, B, C leaves B, C
  // and then gives B, A, C. The index is clamped to that shorter list, so a negative one means
  // first.
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

// The clamp in SetSiblingIndex turns this huge index into the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(1u << 30)); }

void Transform::DetachFromParent() {
  if (parent_ == nullptr) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

}  // namespace engine
