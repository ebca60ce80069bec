/*
 * Keeps the hooks of all stages in one vector and runs one stage per call. Ids count up from 1,
 * which leaves 0 for a FrameHook that holds nothing. Removal only empties the function, and Run
 * erases emptied entries after its loop, so a hook that removes another does not shift the entries
 * still to be visited.
 */
#include "platform/runtime/frame_hook.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace hook_detail {

std::uint64_t HookTable::Add(Stage stage, std::function<void()> fn) {
  entries_.push_back({nextId_, stage, std::move(fn)});
  return nextId_++;
}

void HookTable::Remove(std::uint64_t id) {
  for (auto& entry : entries_) {
    if (entry.id == id) entry.fn = nullptr;  // dropped after the current pass
  }
}

void HookTable::Run(Stage stage) {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].stage != stage || !entries_[i].fn) continue;
    auto fn = entries_[i].fn;  // the hook may add hooks and move the vector
    fn();
  }
  std::erase_if(entries_, [](const Entry& entry) { return !entry.fn; });
}

std::size_t HookTable::count() const {
  // Emptied entries stay in the vector until a Run ends, so its size would count them too.
  return static_cast<std::size_t>(std::count_if(
      entries_.begin(), entries_.end(), [](const Entry& entry) { return entry.fn != nullptr; }));
}

}  // namespace hook_detail

FrameHook::FrameHook(FrameHook&& other) noexcept
    : table_(std::move(other.table_)), id_(std::exchange(other.id_, 0)) {}

FrameHook& FrameHook::operator=(FrameHook&& other) noexcept {
  if (this != &other) {
    // Overwriting the id without this would leave the old hook running with no handle to remove
    // it.
    Remove();
    table_ = std::move(other.table_);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

void FrameHook::Remove() {
  if (id_ == 0) return;
  if (auto table = table_.lock()) table->Remove(id_);
  table_.reset();
  id_ = 0;
}

}  // namespace engine
