#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of listeners called in the order they were added (a button's click, a value change).
// A listener may add or remove listeners while the event runs; changes apply to the next call.
template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  int AddListener(Listener fn) {
    listeners_.push_back({nextId_, std::move(fn)});
    return nextId_++;
  }
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  std::size_t listenerCount() const { return listeners_.size(); }

  void Invoke(Args... args) const {
    const auto snapshot = listeners_;
    for (const auto& e : snapshot) e.fn(args...);
  }

 private:
  struct Entry {
    int id;
    Listener fn;
  };
  std::vector<Entry> listeners_;
  int nextId_ = 1;
};

}  // namespace engine
