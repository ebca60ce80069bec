#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace VANTREL {

// A multicast callback list with a typed payload: responses stored with the asset or the
// component that owns it (set where the scene is built, run in the order they were added), then
// callbacks added at run time, in the order they were added.
//
// The run-time set is taken when an invocation starts: a callback added or removed while an
// invocation runs takes effect from the next one, and a removed callback still receives the
// current one. Callbacks are identified by their target, so removing uses the same target that
// adding did.
template <class... Args>
class Event {
 public:
  using Call = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  // A response bound where the scene is built.
  void AddPersistentListener(Call call) { persistent_.push_back(std::move(call)); }
  std::size_t persistentListenerCount() const { return persistent_.size(); }

  void AddListener(const void* target, Call call) {
    Writable().push_back({target, std::move(call)});
  }
  // Removes the most recently added callback of target; false when it has none.
  bool RemoveListener(const void* target) {
    const auto& current = *runtime_;
    auto it = std::find_if(current.rbegin(), current.rend(),
                           [&](const Entry& e) { return e.target == target; });
    if (it == current.rend()) return false;
    const auto index = static_cast<std::ptrdiff_t>(std::distance(it, current.rend()) - 1);
    auto& list = Writable();
    list.erase(list.begin() + index);
    return true;
  }
  std::size_t listenerCount() const { return runtime_->size(); }

  void Invoke(Args... args) const {
    // Persistent responses are only set while the scene is built; count them once anyway.
    const std::size_t persistentCount = persistent_.size();
    for (std::size_t i = 0; i < persistentCount && i < persistent_.size(); ++i) {
      persistent_[i](args...);
    }
    // Holding the list keeps it unchanged for this invocation: changes go to a new copy.
    const std::shared_ptr<const List> snapshot = runtime_;
    for (const Entry& entry : *snapshot) entry.call(args...);
  }

 private:
  struct Entry {
    const void* target;
    Call call;
  };
  using List = std::vector<Entry>;

  // The run-time list, copied first when an invocation is holding it.
  List& Writable() {
    if (runtime_.use_count() > 1) runtime_ = std::make_shared<List>(*runtime_);
    return *runtime_;
  }

  std::vector<Call> persistent_;
  std::shared_ptr<List> runtime_ = std::make_shared<List>();
};

}  // namespace VANTREL
