#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Scheduler.h"

namespace engine {

class Component;

// A template is a factory: it builds a fresh object (with its children and components) and returns it.
using Template = std::function<SceneObject&(Scene&)>;

// Owns every object, runs the components' frame calls in creation order, the scheduler, and the deferred
// destruction at the end of each frame. One scene is current at a time; creating one makes it current.
class Scene {
 public:
  Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  static Scene& Current();
  static bool HasCurrent();

  SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
  SceneObject& Instantiate(const Template& factory, Transform* parent = nullptr,
                           bool keepWorldPosition = false);
  // Destruction waits for the end of the frame; the object and its children are gone after that.
  void Destroy(SceneObject& object);

  // The first object with this name, searching roots and their descendants in hierarchy order.
  SceneObject* Find(std::string_view name, bool includeInactive = false) const;
  std::vector<Transform*> Roots() const;

  // Objects kept across scene changes survive ClearForNewScene.
  void KeepAcrossScenes(SceneObject& object);
  bool IsKeptAcrossScenes(const SceneObject& object) const;
  void ClearForNewScene();

  // One frame of the object world: first-frame calls, then frame calls, both in creation order, then the
  // scheduler. Destruction happens in EndOfFrame.
  void RunFrameCalls();
  void RunScheduler() { scheduler_.Tick(); }
  void EndOfFrame();

  Scheduler& GetScheduler() { return scheduler_; }
  // Now while a component waits for its first frame or an object for its destruction; otherwise the
  // earliest of the scheduler's and the enabled components' own demands.
  FrameDemand NeedsFrame() const;
  std::size_t ObjectCount() const { return objects_.size(); }

 private:
  friend class SceneObject;
  friend class Transform;
  friend class Component;

  void Register(Component& component) { live_.push_back(&component); }
  void AddRoot(Transform& root) { roots_.push_back(&root); }
  void RemoveRoot(Transform& root);
  void MarkForDestruction(SceneObject& object);
  void DestroyNow(SceneObject& object);

  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<Transform*> roots_;
  std::vector<Component*> live_;  // every component, in creation order; destroyed ones become null
  std::vector<SceneObject*> pendingDestruction_;
  std::vector<const SceneObject*> kept_;
  Scheduler scheduler_;
  long nextCreationIndex_ = 0;
};

}  // namespace engine
