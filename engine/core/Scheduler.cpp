/*
 * Drives coroutines and delayed calls on the frame clock. Start runs a routine at once up to its
 * first wait; Arm then notes when that wait ends, and Tick resumes the routine when it is due.
 * Stopping only empties an entry's handle or sets its cancelled flag, and Tick sweeps such entries
 * out after each walk, so entries can be stopped while a list is being walked. Destroy frees the
 * frame of a suspended routine, while a running one is left to Resume.
 */
#include "engine/core/Scheduler.h"

#include <iterator>
#include <utility>

#include "engine/core/Time.h"

namespace engine {

namespace {
// Frames advance time in sums of 1/60 s; a due time must not slip a frame on rounding.
constexpr double DUE_EPSILON = 1e-9;
constexpr double NEXT_FRAME_MARK = -1;
}  // namespace

Scheduler::~Scheduler() {
  for (Running& routine : routines_) Destroy(routine);
}

RoutineId Scheduler::Start(Component& owner, Routine routine) {
  // From here on this entry owns the coroutine frame. A list keeps the reference below valid even
  // when the routine starts others while it runs.
  routines_.push_back({nextId_++, &owner, routine.Release(), 0});
  Running& running = routines_.back();
  const RoutineId id = running.id;
  if (!Resume(running)) Destroy(running);
  return id;
}

void Scheduler::Stop(RoutineId id) {
  for (auto it = routines_.begin(); it != routines_.end(); ++it) {
    if (it->id == id) {
      Destroy(*it);
      return;
    }
  }
}

void Scheduler::StopAll(const Component& owner) {
  for (Running& routine : routines_) {
    if (routine.owner == &owner) Destroy(routine);
  }
}

int Scheduler::RunningCount(const Component& owner) const {
  int count = 0;
  for (const Running& routine : routines_) {
    if (routine.owner == &owner && routine.handle) ++count;
  }
  return count;
}

void Scheduler::Invoke(Component& owner, std::string name, double delaySeconds, std::function<void()> call) {
  // The delay counts in scaled time: at a time scale of 0.5, a delay of 2 s takes 4 s of unscaled
  // time. Names need not be unique; Cancel hits every entry of the owner that bears the name.
  delayed_.push_back({&owner, std::move(name), Time::SinceStart() + delaySeconds, std::move(call)});
}

void Scheduler::Cancel(const Component& owner, const std::string& name) {
  for (Delayed& entry : delayed_) {
    if (entry.owner == &owner && entry.name == name) entry.cancelled = true;
  }
}

void Scheduler::CancelAll(const Component& owner) {
  for (Delayed& entry : delayed_) {
    if (entry.owner == &owner) entry.cancelled = true;
  }
}

bool Scheduler::IsInvoking(const Component& owner, const std::string& name) const {
  for (const Delayed& entry : delayed_) {
    if (entry.owner == &owner && entry.name == name && !entry.cancelled) return true;
  }
  return false;
}

void Scheduler::Tick() {
  // Only what existed when the tick began runs in it; anything started meanwhile waits for the next frame.
  const std::size_t routineCount = routines_.size();
  auto routine = routines_.begin();
  for (std::size_t i = 0; i < routineCount; ++i, ++routine) {
    if (!routine->handle) continue;
    const RoutineWait& wait = routine->handle.promise().wait;
    bool due = false;
    switch (wait.kind) {
      case RoutineWait::Kind::NEXT_FRAME:
        // Arm stored the frame of the suspension, so a routine that began to wait in frame 7 is
        // due from frame 8 on, not again in the same one.
        due = routine->resumeAt < Time::FrameCount();
        break;
      case RoutineWait::Kind::SCALED_SECONDS:
        due = Time::SinceStart() + DUE_EPSILON >= routine->resumeAt;
        break;
      case RoutineWait::Kind::UNSCALED_SECONDS:
        due = Time::UnscaledSinceStart() + DUE_EPSILON >= routine->resumeAt;
        break;
      case RoutineWait::Kind::CONDITION:
        due = !wait.condition || wait.condition();
        break;
    }
    if (due && routine->handle && !Resume(*routine)) Destroy(*routine);
  }
  routines_.remove_if([](const Running& r) { return !r.handle; });

  // Counted only after the routines have run, so a call they queued with no delay is still made in
  // this tick, while one queued by another delayed call waits.
  const std::size_t delayedCount = delayed_.size();
  auto entry = delayed_.begin();
  for (std::size_t i = 0; i < delayedCount; ++i, ++entry) {
    if (entry->cancelled || Time::SinceStart() + DUE_EPSILON < entry->dueAt) continue;
    // Marked before the call runs, so the call may queue itself again under the same name without
    // being taken for this entry, which the sweep below removes.
    entry->cancelled = true;
    auto call = std::move(entry->call);
    if (call) call();
  }
  delayed_.remove_if([](const Delayed& d) { return d.cancelled; });
}

FrameDemand Scheduler::NeedsFrame() const {
  FrameDemand demand = FrameDemand::None();
  for (const Running& routine : routines_) {
    if (!routine.handle) continue;
    switch (routine.handle.promise().wait.kind) {
      case RoutineWait::Kind::NEXT_FRAME:
      case RoutineWait::Kind::CONDITION:
        // Nothing can be earlier than now, so the search ends here.
        return FrameDemand::Now();
      case RoutineWait::Kind::SCALED_SECONDS:
        demand = demand.Earliest(FrameDemand::AtScaled(routine.resumeAt));
        break;
      case RoutineWait::Kind::UNSCALED_SECONDS:
        demand = demand.Earliest(FrameDemand::AtUnscaled(routine.resumeAt));
        break;
    }
  }
  for (const Delayed& entry : delayed_) {
    if (!entry.cancelled) demand = demand.Earliest(FrameDemand::AtScaled(entry.dueAt));
  }
  return demand;
}

bool Scheduler::Resume(Running& routine) {
  Routine::Handle handle = routine.handle;
  executing_.push_back(handle);
  handle.resume();
  executing_.pop_back();
  // The routine may have stopped itself (or been stopped through its owner) while it ran; its frame could
  // not be freed then, so it is freed now that it has suspended.
  if (!routine.handle) {
    handle.destroy();
    return false;
  }
  if (handle.promise().failure) {
    std::exception_ptr failure = handle.promise().failure;
    // Emptied before the rethrow, so the frame is not freed twice and a later sweep drops the
    // entry. The exception reaches the caller of Start or Tick.
    routine.handle = {};
    handle.destroy();
    std::rethrow_exception(failure);
  }
  if (handle.done()) return false;
  Arm(routine);
  return true;
}

void Scheduler::Arm(Running& routine) {
  const RoutineWait& wait = routine.handle.promise().wait;
  switch (wait.kind) {
    case RoutineWait::Kind::NEXT_FRAME:
      routine.resumeAt = static_cast<double>(Time::FrameCount());
      break;
    case RoutineWait::Kind::SCALED_SECONDS:
      routine.resumeAt = Time::SinceStart() + wait.seconds;
      break;
    case RoutineWait::Kind::UNSCALED_SECONDS:
      routine.resumeAt = Time::UnscaledSinceStart() + wait.seconds;
      break;
    case RoutineWait::Kind::CONDITION:
      routine.resumeAt = NEXT_FRAME_MARK;
      break;
  }
}

void Scheduler::Destroy(Running& routine) {
  // Emptying the handle first makes a second Destroy of the same entry do nothing, even one made
  // by destructors inside the frame.
  Routine::Handle handle = std::exchange(routine.handle, {});
  if (!handle) return;
  for (Routine::Handle running : executing_) {
    if (running == handle) return;  // Resume frees it once it suspends
  }
  handle.destroy();
}

}  // namespace engine
