#include "engine/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Euler.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

glm::vec3 Transform::LocalEulerAngles() const { return EulerFromQuat(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { localRotation_ = QuatFromEuler(degrees); }

glm::vec3 Transform::Position() const {
  return parent_ == nullptr ? localPosition_ : parent_->TransformPoint(localPosition_);
}

void Transform::SetPosition(const glm::vec3& position) {
  localPosition_ = parent_ == nullptr ? position : parent_->InverseTransformPoint(position);
}

glm::quat Transform::Rotation() const {
  return parent_ == nullptr ? localRotation_ : glm::normalize(parent_->Rotation() * localRotation_);
}

void Transform::SetRotation(const glm::quat& rotation) {
  localRotation_ = parent_ == nullptr ? glm::normalize(rotation)
                                      : glm::normalize(glm::inverse(parent_->Rotation()) * rotation);
}

glm::vec3 Transform::EulerAngles() const { return EulerFromQuat(Rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(QuatFromEuler(degrees)); }

glm::vec3 Transform::LossyScale() const {
  return parent_ == nullptr ? localScale_ : parent_->LossyScale() * localScale_;
}

glm::mat4 Transform::LocalMatrix() const {
  glm::mat4 matrix = glm::translate(glm::mat4(1.0f), localPosition_);
  matrix *= glm::mat4_cast(localRotation_);
  return glm::scale(matrix, localScale_);
}

glm::mat4 Transform::LocalToWorld() const {
  return parent_ == nullptr ? LocalMatrix() : parent_->LocalToWorld() * LocalMatrix();
}

glm::mat4 Transform::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(WorldToLocal() * glm::vec4(world, 1.0f));
}

void Transform::SetParent(Transform* parent, bool keepWorldPosition) {
  if (parent == parent_) return;
  if (parent == this || (parent != nullptr && parent->IsChildOf(*this))) {
    Log::Warning("\"" + owner_.Name() + "\" cannot become a child of its own descendant");
    return;
  }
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

  if (keepWorldPosition) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    const glm::vec3 parentScale = parent_ == nullptr ? glm::vec3(1.0f) : parent_->LossyScale();
    localScale_ = glm::vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                            parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                            parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z);
  }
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
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(1u << 30)); }

void Transform::DetachFromParent() {
  if (parent_ == nullptr) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

}  // namespace engine
