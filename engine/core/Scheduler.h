#pragma once

#include <functional>
#include <list>
#include <string>
#include <vector>

#include "engine/core/FrameDemand.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;

// Runs the waiting routines and delayed calls of components, once per frame after the frame calls.
class Scheduler {
 public:
  Scheduler() = default;
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;
  ~Scheduler();

  RoutineId Start(Component& owner, Routine routine);
  void Stop(RoutineId id);
  void StopAll(const Component& owner);
  int RunningCount(const Component& owner) const;

  void Invoke(Component& owner, std::string name, double delaySeconds, std::function<void()> call);
  void Cancel(const Component& owner, const std::string& name);
  void CancelAll(const Component& owner);
  bool IsInvoking(const Component& owner, const std::string& name) const;

  // Resumes every routine whose wait is over and runs every due call, in the order they were started.
  void Tick();
  // Now while a routine waits for the next frame or a condition; otherwise the earliest due time of a wait
  // or a call.
  FrameDemand NeedsFrame() const;

 private:
  struct Running {
    RoutineId id;
    const Component* owner;
    Routine::Handle handle;
    double resumeAt;  // scaled or unscaled, after the kind of wait
  };
  struct Delayed {
    const Component* owner;
    std::string name;
    double dueAt;  // scaled time
    std::function<void()> call;
    bool cancelled = false;
  };

  // Runs the routine to its next wait; false when it has finished.
  bool Resume(Running& routine);
  void Arm(Running& routine);
  void Destroy(Running& routine);

  std::list<Running> routines_;
  std::list<Delayed> delayed_;
  RoutineId nextId_ = 1;
  // Routines being resumed right now, innermost last: a routine cannot be freed while it runs.
  std::vector<Routine::Handle> executing_;
};

}  // namespace engine
