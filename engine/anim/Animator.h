#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorGraph.h"
#include "engine/core/Component.h"

namespace engine {

// Plays the states of a graph on the objects below its own, one state per layer, and moves between
// them on triggers and clip ends. Layers run in index order each frame, on scaled time unless told otherwise.
//
// Timing, to the frame: the frame a state starts on shows its clip at the start time and fires the events
// at that time; each later frame moves the playhead on and fires every event it reached, once per pass of
// the playhead, even when one frame steps over several. A transition lands in the frame its condition holds,
// and the new state's start frame is that same frame.
class Animator : public Component {
 public:
  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorGraph> graph);

  // Starts every layer over in its default state.
  void SetGraph(std::shared_ptr<const AnimatorGraph> graph);
  const std::shared_ptr<const AnimatorGraph>& Graph() const { return graph_; }

  void SetUsesUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }
  bool UsesUnscaledTime() const { return unscaledTime_; }

  // Switches the layer to the named state at once (its pose shows now, its start events fire in the next
  // frame call). An unknown state or layer is reported in the log and changes nothing.
  void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0);
  // A trigger stays set until a transition uses it, however long that takes.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const;

  // "" before the layer has started a state.
  std::string CurrentStateName(int layer = 0) const;
  bool IsInState(std::string_view name, int layer = 0) const;
  // Playhead over clip length: past 1 for a looping clip in its second pass.
  double CurrentNormalizedTime(int layer = 0) const;

  // The callable an animation event names; an empty one removes it.
  void SetEventHandler(const std::string& functionName, std::function<void()> handler);
  void SetEventHandlers(std::map<std::string, std::function<void()>> handlers);

  // Now while a layer's clip still plays (it loops, or has not reached its end) or a trigger waits for a
  // transition; a pose that has come to rest needs no frames.
  FrameDemand NeedsFrame() const override;

 protected:
  void OnEnabled() override;
  void OnFrame() override;

 private:
  struct LayerPlayback {
    std::optional<std::size_t> state;
    double time = 0;        // seconds into the state; grows past the clip length while it loops
    bool starting = false;  // the next step shows the start and fires the events at it
    long generation = 0;    // changes whenever the layer enters a state
  };

  const AnimatorState* StateOf(std::size_t layer) const;
  void Enter(std::size_t layer, std::size_t state, double normalizedTime);
  void EnterDefaults();
  void Step(std::size_t layer, double deltaSeconds);
  // Poses the clip and fires the events between the two times; false once a handler or a track took the
  // layer or the animator elsewhere.
  bool Show(std::size_t layer, double from, double to, bool includeFrom);
  bool FireEvents(std::size_t layer, const AnimationClip& clip, double from, double to, bool includeFrom);
  bool StillPlaying(std::size_t layer, long generation) const;
  std::optional<std::size_t> TakeTransition(std::size_t layer, bool exitTimeReached);
  void CallHandler(const std::string& functionName);

  std::shared_ptr<const AnimatorGraph> graph_;
  std::vector<LayerPlayback> layers_;
  std::set<std::string, std::less<>> triggers_;
  std::map<std::string, std::function<void()>, std::less<>> handlers_;
  std::set<std::string, std::less<>> reportedMissingHandlers_;
  long nextGeneration_ = 1;
  bool unscaledTime_ = false;
};

}  // namespace engine
