/*
 * Keeps the tree of objects alive and drives its components frame by frame. objects_ owns the
 * objects, while roots_, live_, kept_ and the destruction queue hold plain pointers into them, so
 * DestroyNow has to clear those pointers before it frees anything. Destroy merely queues;
 * EndOfFrame does the freeing and belongs after the frame calls and the scheduler, outside any
 * component hook.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Component.h"

namespace engine {

namespace {
Scene*& CurrentScene() {
  static Scene* current = nullptr;
  return current;
}

// Lists a parent before its descendants and siblings in child order. Find relies on this for its
// first match, and DestroyNow walks the list backwards to free children first.
void CollectSubtree(SceneObject& object, std::vector<SceneObject*>& into) {
  into.push_back(&object);
  for (Transform* child : object.GetTransform().Children()) CollectSubtree(child->Object(), into);
}
}  // namespace

Scene::Scene() { CurrentScene() = this; }

Scene::~Scene() {
  // Every hook runs while every object still exists, so an OnDestroyed may still reach its neighbours.
  std::vector<SceneObject*> everything;
  for (Transform* root : std::vector<Transform*>(roots_)) CollectSubtree(root->Object(), everything);
  for (SceneObject* object : everything) {
    for (auto& component : object->components_) {
      if (component->live_) {
        component->live_ = false;
        component->OnDisabled();
      }
      if (component->created_) component->OnDestroyed();
    }
    object->destroyed_ = true;
  }
  // A scene created later may have become current already; it must stay so.
  if (CurrentScene() == this) CurrentScene() = nullptr;
}

Scene& Scene::Current() {
  if (CurrentScene() == nullptr) throw std::logic_error("No scene is current");
  return *CurrentScene();
}

bool Scene::HasCurrent() { return CurrentScene() != nullptr; }

SceneObject& Scene::CreateObject(std::string name, Transform* parent) {
  objects_.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
  SceneObject& object = *objects_.back();
  AddRoot(object.GetTransform());
  if (parent != nullptr) object.GetTransform().SetParent(parent, false);
  return object;
}

// The factory finishes the whole object before it is attached. Without a parent it stays where the
// factory put it.
SceneObject& Scene::Instantiate(const Template& factory, Transform* parent, bool keepWorldPosition) {
  SceneObject& made = factory(*this);
  if (parent != nullptr) made.GetTransform().SetParent(parent, keepWorldPosition);
  return made;
}

void Scene::Destroy(SceneObject& object) {
  // A second request in the same frame is ignored, so an object enters the queue once.
  if (object.pendingDestroy_ || object.destroyed_) return;
  object.pendingDestroy_ = true;
  pendingDestruction_.push_back(&object);
}

// An object queued by Destroy can still be found until EndOfFrame destroys it. With
// includeInactive false, objects inactive through the hierarchy are passed over.
SceneObject* Scene::Find(std::string_view name, bool includeInactive) const {
  std::vector<SceneObject*> order;
  for (Transform* root : roots_) CollectSubtree(root->Object(), order);
  for (SceneObject* object : order) {
    if (object->destroyed_ || (!includeInactive && !object->ActiveInHierarchy())) continue;
    if (object->Name() == name) return object;
  }
  return nullptr;
}

std::vector<Transform*> Scene::Roots() const { return roots_; }

void Scene::KeepAcrossScenes(SceneObject& object) {
  // Only whole trees can be kept: a kept child is lifted to the root first.
  object.GetTransform().SetParent(nullptr, true);
  if (!IsKeptAcrossScenes(object)) kept_.push_back(&object);
}

// True only for the object handed to KeepAcrossScenes itself; its children survive with it but
// answer false here.
bool Scene::IsKeptAcrossScenes(const SceneObject& object) const {
  return std::find(kept_.begin(), kept_.end(), &object) != kept_.end();
}

void Scene::ClearForNewScene() {
  for (Transform* root : std::vector<Transform*>(roots_)) {
    if (!IsKeptAcrossScenes(root->Object())) Destroy(root->Object());
  }
  // This also destroys whatever was queued earlier, even a kept object: being kept only prevents
  // the queuing above.
  EndOfFrame();
}

void Scene::RunFrameCalls() {
  // Components registered during these calls lie beyond count and wait for the next frame.
  // Indexing, unlike iterators, survives the reallocation that such an addition can cause.
  const std::size_t count = live_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = live_[i];
    if (component != nullptr && component->live_ && !component->firstFrameDone_) {
      component->firstFrameDone_ = true;
      component->OnFirstFrame();
    }
  }
  // A separate pass, so every OnFirstFrame here comes before any OnFrame. firstFrameDone_ is
  // tested again because a hook may enable a component the first pass has already gone by: if
  // entry 5 enables entry 2, entry 2 gets both calls next frame.
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = live_[i];
    if (component != nullptr && component->live_ && component->firstFrameDone_) component->OnFrame();
  }
}

FrameDemand Scene::NeedsFrame() const {
  if (!pendingDestruction_.empty()) return FrameDemand::Now();
  FrameDemand demand = scheduler_.NeedsFrame();
  for (const Component* component : live_) {
    // Nothing can be earlier than now, so the remaining components need not be asked.
    if (demand.IsNow()) return demand;
    if (component == nullptr || !component->live_) continue;
    if (!component->firstFrameDone_) return FrameDemand::Now();
    demand = demand.Earliest(component->NeedsFrame());
  }
  return demand;
}

void Scene::EndOfFrame() {
  // OnDisabled and OnDestroyed may queue more objects. Swapping the queue out keeps the batch
  // fixed while it is walked, and the loop repeats until no hook adds anything.
  while (!pendingDestruction_.empty()) {
    std::vector<SceneObject*> batch;
    batch.swap(pendingDestruction_);
    for (SceneObject* object : batch) {
      if (!object->destroyed_) DestroyNow(*object);
    }
  }
  live_.erase(std::remove(live_.begin(), live_.end(), nullptr), live_.end());
}

void Scene::RemoveRoot(Transform& root) {
  roots_.erase(std::remove(roots_.begin(), roots_.end(), &root), roots_.end());
}

void Scene::DestroyNow(SceneObject& object) {
  std::vector<SceneObject*> subtree;
  CollectSubtree(object, subtree);
  for (SceneObject* doomed : subtree) {
    for (auto& component : doomed->components_) {
      if (component->live_) {
        // Cleared before the hook, so that code called from OnDisabled already sees the component
        // as not live.
        component->live_ = false;
        component->OnDisabled();
      }
      scheduler_.StopAll(*component);
      scheduler_.CancelAll(*component);
      if (component->created_) component->OnDestroyed();
      // The slot is nulled, not erased, so the other entries keep their positions until EndOfFrame
      // compacts the list once.
      std::replace(live_.begin(), live_.end(), component.get(), static_cast<Component*>(nullptr));
    }
    doomed->destroyed_ = true;
    doomed->lifeToken_.reset();
  }
  // Only the top object needs unlinking from outside; the links within the subtree disappear with
  // it.
  object.GetTransform().DetachFromParent();
  RemoveRoot(object.GetTransform());
  kept_.erase(std::remove(kept_.begin(), kept_.end(), &object), kept_.end());
  // Free children before parents: every pointer between them stays valid until the whole subtree is gone.
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
    SceneObject* doomed = *it;
    auto owned =
        std::find_if(objects_.begin(), objects_.end(), [doomed](const auto& p) { return p.get() == doomed; });
    if (owned != objects_.end()) objects_.erase(owned);
  }
}

}  // namespace engine
