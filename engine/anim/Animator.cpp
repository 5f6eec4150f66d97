/*
 * Plays the states of a graph on an object, each layer with its own state and playhead. In a frame
 * each layer moves its playhead, writes the clip's values, fires the events it passed and then
 * looks for a transition. Event handlers run in the middle of this and may play another state,
 * swap the graph or disable the animator, so the code checks a layer's generation number after
 * calling out. Triggers are shared by the layers, and the first transition to use one consumes it.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// Frame times are sums of float steps: an event placed exactly on a frame must still count as reached there.
constexpr double EPSILON = 1e-6;

// A looping playhead is wrapped only here, for reading the tracks: 2.5 seconds into a clip of 1
// second reads them at 0.5.
double ClipTime(const AnimationClip& clip, double seconds) {
  if (clip.Loops()) return std::fmod(seconds, clip.LengthSeconds());
  return std::clamp(seconds, 0.0, clip.LengthSeconds());
}

// A looping playhead runs on past the clip's length, so that whole passes can be counted from it.
double Advanced(const AnimationClip& clip, double from, double seconds) {
  const double to = from + seconds;
  return clip.Loops() ? to : std::min(to, clip.LengthSeconds());
}

// Divides by the length, so callers check Loops() first, which implies a length above zero.
double Pass(const AnimationClip& clip, double seconds) { return std::floor(seconds / clip.LengthSeconds()); }

// The end of a clip that stops is reached for good; a looping clip reaches an end each time it wraps.
bool ExitTimeReached(const AnimationClip& clip, double from, double to) {
  if (!clip.Loops()) return to >= clip.LengthSeconds() - EPSILON;
  // With a length of 1, going from 0.9 to 1.1 moves from pass 0 to pass 1 and counts as an end.
  // The tolerance is on both sides, so an end met a hair early is not counted again in the next
  // frame.
  return Pass(clip, to + EPSILON) > Pass(clip, from + EPSILON);
}

// The start is normally left out because the previous frame's window already included it;
// otherwise an event on the boundary would fire twice. A state just entered includes it, so that
// an event at time 0 fires.
bool InWindow(double time, double from, double to, bool includeFrom) {
  const bool afterStart = includeFrom ? time >= from - EPSILON : time > from + EPSILON;
  return afterStart && time <= to + EPSILON;
}
}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorGraph> graph) : graph_(std::move(graph)) {}

void Animator::SetGraph(std::shared_ptr<const AnimatorGraph> graph) {
  graph_ = std::move(graph);
  // The stored state indices belong to the old graph. Triggers and handlers are kept.
  layers_.clear();
  if (IsActiveAndEnabled()) EnterDefaults();
}

// Layers that already have a state keep it and their playhead, so enabling again resumes rather
// than restarts.
void Animator::OnEnabled() { EnterDefaults(); }

void Animator::OnFrame() {
  if (!graph_) return;
  // A handler may swap the graph while events fire; this keeps the old one alive until the frame ends.
  const std::shared_ptr<const AnimatorGraph> graph = graph_;
  EnterDefaults();
  const double delta = unscaledTime_ ? Time::UnscaledDeltaTime() : Time::DeltaTime();
  for (std::size_t layer = 0; layer < layers_.size(); ++layer) {
    // A handler called for an earlier layer may have swapped the graph or disabled the animator;
    // the remaining layers are then left for a later frame.
    if (graph_ != graph || !IsActiveAndEnabled()) return;
    Step(layer, delta);
  }
}

FrameDemand Animator::NeedsFrame() const {
  if (!graph_) return FrameDemand::None();
  // Stopped time holds the playheads still, but a layer that is starting or has a transition ready
  // still asks for a frame.
  const bool timeMoves = unscaledTime_ || Time::TimeScale() > 0;
  for (std::size_t layer = 0; layer < layers_.size(); ++layer) {
    const AnimatorState* state = StateOf(layer);
    if (state == nullptr) continue;
    if (layers_[layer].starting) return FrameDemand::Now();
    const AnimationClip& clip = *state->clip;
    const bool playing = clip.Loops() || layers_[layer].time < clip.LengthSeconds() - EPSILON;
    if (playing && state->speed != 0 && timeMoves) return FrameDemand::Now();
    // A clip at its end still leaves by a transition whose trigger is set: the next frame takes it.
    for (const AnimatorTransition& transition : graph_->GetLayer(static_cast<int>(layer)).transitions) {
      if (transition.from.has_value() && *transition.from != state->name) continue;
      // Without a trigger, only a transition that does not wait for the exit time is ready at
      // once.
      if (transition.trigger.empty() ? !transition.hasExitTime : IsTriggerSet(transition.trigger))
        return FrameDemand::Now();
    }
  }
  return FrameDemand::None();
}

void Animator::EnterDefaults() {
  if (!graph_) return;
  // Only ever grows, so playing layers keep their entries.
  layers_.resize(std::max(layers_.size(), static_cast<std::size_t>(graph_->LayerCount())));
  for (std::size_t layer = 0; layer < layers_.size(); ++layer) {
    const AnimatorGraph::Layer& data = graph_->GetLayer(static_cast<int>(layer));
    if (!layers_[layer].state && !data.states.empty()) Enter(layer, data.defaultState, 0);
  }
}

const AnimatorState* Animator::StateOf(std::size_t layer) const {
  if (!graph_ || layer >= layers_.size() || !layers_[layer].state) return nullptr;
  return &graph_->GetLayer(static_cast<int>(layer)).states[*layers_[layer].state];
}

void Animator::Enter(std::size_t layer, std::size_t state, double normalizedTime) {
  const AnimationClip& clip = *graph_->GetLayer(static_cast<int>(layer)).states[state].clip;
  // Negative, infinite and NaN positions start at 0. A looping clip may start beyond 1: 2.25 in a
  // clip of 2 seconds puts the playhead at 4.5.
  double normalized = std::isfinite(normalizedTime) && normalizedTime > 0 ? normalizedTime : 0;
  if (!clip.Loops()) normalized = std::min(normalized, 1.0);
  LayerPlayback& playback = layers_[layer];
  playback.state = state;
  playback.time = normalized * clip.LengthSeconds();
  // Makes the next Step show this position before time is added, so the entry point and its events
  // are not skipped.
  playback.starting = true;
  // A new number even when the same state is entered again, so a restart from inside a handler is
  // noticed.
  playback.generation = nextGeneration_++;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  const std::optional<std::size_t> state =
      graph_ ? graph_->FindState(layer, stateName) : std::optional<std::size_t>();
  if (!state) {
    Log::Warning("The animator on \"" + Object().Name() + "\" has no state \"" + std::string(stateName) +
                 "\" on layer " + std::to_string(layer));
    return;
  }
  const auto index = static_cast<std::size_t>(layer);
  layers_.resize(std::max(layers_.size(), static_cast<std::size_t>(graph_->LayerCount())));
  Enter(index, *state, normalizedTime);
  // Writes the values now, so the old pose does not linger until the next frame; the events wait
  // for Step.
  if (IsActiveAndEnabled()) {
    const AnimationClip& clip = *StateOf(index)->clip;
    clip.Apply(Object(), ClipTime(clip, layers_[index].time));
  }
}

void Animator::Step(std::size_t layer, double deltaSeconds) {
  const AnimatorState* state = StateOf(layer);
  if (state == nullptr) return;
  const double from = layers_[layer].time;
  const bool starting = std::exchange(layers_[layer].starting, false);
  if (!starting) layers_[layer].time = Advanced(*state->clip, from, deltaSeconds * state->speed);
  const double to = layers_[layer].time;
  // Worked out before Show, whose handlers may change the layer.
  const bool exitTimeReached = ExitTimeReached(*state->clip, from, to);
  if (!Show(layer, from, to, starting)) return;

  const std::optional<std::size_t> next = TakeTransition(layer, exitTimeReached);
  if (!next) return;
  Enter(layer, *next, 0);
  // The Show below already does the starting step, so the next frame moves time on. At most one
  // transition is taken per layer in a frame.
  layers_[layer].starting = false;
  const double start = layers_[layer].time;
  Show(layer, start, start, true);
}

bool Animator::Show(std::size_t layer, double from, double to, bool includeFrom) {
  const long generation = layers_[layer].generation;
  // Holds the clip itself, because a handler may replace the graph it came from.
  const std::shared_ptr<const AnimationClip> clip = StateOf(layer)->clip;
  clip->Apply(Object(), ClipTime(*clip, to));
  if (!StillPlaying(layer, generation)) return false;
  return FireEvents(layer, *clip, from, to, includeFrom);
}

bool Animator::FireEvents(std::size_t layer, const AnimationClip& clip, double from, double to,
                          bool includeFrom) {
  const long generation = layers_[layer].generation;
  const double length = clip.LengthSeconds();
  // One frame can span several passes: with a length of 1, going from 0.9 to 2.1 checks passes 0
  // to 2, and an event at 0.5 fires once, for 1.5. Stepping back by the tolerance keeps an event
  // at the very end of the previous pass in reach.
  const double firstPass = clip.Loops() ? std::max(0.0, Pass(clip, from - EPSILON)) : 0;
  const double lastPass = clip.Loops() ? Pass(clip, to + EPSILON) : 0;
  for (double pass = firstPass; pass <= lastPass; ++pass) {
    // By index: a handler may add events to a clip it shares with this one.
    for (std::size_t i = 0; i < clip.Events().size(); ++i) {
      if (!InWindow(pass * length + clip.Events()[i].time, from, to, includeFrom)) continue;
      CallHandler(clip.Events()[i].functionName);
      if (!StillPlaying(layer, generation)) return false;
    }
  }
  return true;
}

bool Animator::StillPlaying(std::size_t layer, long generation) const {
  // The size is checked before the index because a graph swap empties the layers.
  return IsActiveAndEnabled() && layer < layers_.size() && layers_[layer].generation == generation;
}

std::optional<std::size_t> Animator::TakeTransition(std::size_t layer, bool exitTimeReached) {
  const AnimatorGraph::Layer& data = graph_->GetLayer(static_cast<int>(layer));
  const std::string& current = data.states[*layers_[layer].state].name;
  // Transitions from any state come first: they are the interruptions.
  for (const bool fromAny : {true, false}) {
    for (const AnimatorTransition& transition : data.transitions) {
      // The first round skips transitions that name a source state; the second skips those that do
      // not, and then those naming another state. The order of the tests means an empty source is
      // never dereferenced.
      if (transition.from.has_value() == fromAny || (!fromAny && *transition.from != current)) continue;
      // Tested before the trigger, so a trigger set early stays set until the exit time comes.
      if (transition.hasExitTime && !exitTimeReached) continue;
      if (!transition.trigger.empty()) {
        if (!IsTriggerSet(transition.trigger)) continue;
        triggers_.erase(transition.trigger);
      }
      return graph_->FindState(static_cast<int>(layer), transition.to);
    }
  }
  return std::nullopt;
}

void Animator::CallHandler(const std::string& functionName) {
  const auto found = handlers_.find(functionName);
  if (found == handlers_.end()) {
    // The insert succeeds only the first time, so each missing name is reported once.
    if (reportedMissingHandlers_.insert(functionName).second) {
      Log::Warning("The animator on \"" + Object().Name() + "\" has no handler for the event \"" +
                   functionName + "\"");
    }
    return;
  }
  // A copy, because the handler may replace or remove itself while it runs.
  const std::function<void()> handler = found->second;
  handler();
}

// Triggers form a set: setting one twice before it is used still allows only one transition.
void Animator::SetTrigger(std::string_view name) { triggers_.emplace(name); }

void Animator::ResetTrigger(std::string_view name) {
  if (const auto found = triggers_.find(name); found != triggers_.end()) triggers_.erase(found);
}

bool Animator::IsTriggerSet(std::string_view name) const { return triggers_.find(name) != triggers_.end(); }

std::string Animator::CurrentStateName(int layer) const {
  const AnimatorState* state = layer < 0 ? nullptr : StateOf(static_cast<std::size_t>(layer));
  return state != nullptr ? state->name : std::string();
}

bool Animator::IsInState(std::string_view name, int layer) const {
  const AnimatorState* state = layer < 0 ? nullptr : StateOf(static_cast<std::size_t>(layer));
  return state != nullptr && state->name == name;
}

double Animator::CurrentNormalizedTime(int layer) const {
  const AnimatorState* state = layer < 0 ? nullptr : StateOf(static_cast<std::size_t>(layer));
  if (state == nullptr) return 0;
  const double length = state->clip->LengthSeconds();
  // Can exceed 1 for a looping clip, as 2.5 in its third pass. A clip without length counts as
  // finished.
  return length > 0 ? layers_[static_cast<std::size_t>(layer)].time / length : 1;
}

void Animator::SetEventHandler(const std::string& functionName, std::function<void()> handler) {
  if (handler) {
    handlers_.insert_or_assign(functionName, std::move(handler));
  } else {
    // An empty function removes the entry, so CallHandler never calls one.
    handlers_.erase(functionName);
  }
}

void Animator::SetEventHandlers(std::map<std::string, std::function<void()>> handlers) {
  handlers_.clear();
  for (auto& [name, handler] : handlers) SetEventHandler(name, std::move(handler));
}

}  // namespace engine
