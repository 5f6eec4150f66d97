#pragma once

#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

// The part of a handle that tweens and chains share. A handle names one object of the engine's pools by
// address and generation: once the object is over and recycled, the handle finds nothing and every call on
// it does nothing, however long it is kept. A handle must not outlive the engine that made it.
// Setters return the handle itself (Self), so that a tween is set up in one expression.
template <class Item, class Self>
class PlaybackHandle {
 public:
  PlaybackHandle() = default;
  explicit PlaybackHandle(Item& item) : item_(&item), generation_(item.Generation()) {}

  // Waiting out its delay, running or paused.
  bool IsActive() const { return Live() != nullptr; }
  bool IsPaused() const {
    const Item* item = Live();
    return item != nullptr && item->IsPaused();
  }

  Self& SetDelay(float seconds) {
    return With([seconds](Item& item) { item.SetDelay(seconds); });
  }
  Self& AssignId(int id) {
    return With([id](Item& item) { item.AssignId(id); });
  }
  Self& UseUnscaledTime(bool unscaled = true) {
    return With([unscaled](Item& item) { item.UseUnscaledTime(unscaled); });
  }
  // Once, when the delay has passed, before the first update.
  Self& OnStart(std::function<void()> call) {
    return With([&call](Item& item) { item.SetOnStart(std::move(call)); });
  }
  // After every advance while running, once the value is set.
  Self& OnUpdate(std::function<void()> call) {
    return With([&call](Item& item) { item.SetOnUpdate(std::move(call)); });
  }
  // Once, at the end of the last loop, or at a kill with completion.
  Self& OnComplete(std::function<void()> call) {
    return With([&call](Item& item) { item.SetOnComplete(std::move(call)); });
  }

  void Pause() {
    if (Item* item = Live()) item->Pause();
  }
  void Resume() {
    if (Item* item = Live()) item->Resume();
  }
  void Kill(bool complete = false) {
    if (Item* item = Live()) item->Kill(complete);
  }

 protected:
  Item* Live() const {
    const bool same = item_ != nullptr && item_->Generation() == generation_ && item_->IsLive();
    return same ? item_ : nullptr;
  }

  template <class Change>
  Self& With(Change&& change) {
    if (Item* item = Live()) change(*item);
    return static_cast<Self&>(*this);
  }

 private:
  Item* item_ = nullptr;
  std::uint64_t generation_ = 0;
};

}  // namespace engine
