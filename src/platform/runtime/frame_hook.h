#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Where an engine module hooks into the frame (see Runtime::Frame for the order).
enum class Stage { FixedStep, Input, Tweens, Camera, Render, EndOfFrame };

namespace hook_detail {

// The runtime's frame hooks in the order they were added. A removed hook is emptied at once and
// dropped after the pass over its stage, so a hook may remove itself or another while it runs.
class HookTable {
 public:
  std::uint64_t Add(Stage stage, std::function<void()> fn);
  void Remove(std::uint64_t id);
  // Runs the stage's hooks, those added during the pass included.
  void Run(Stage stage);
  std::size_t count() const;

 private:
  struct Entry {
    std::uint64_t id;
    Stage stage;
    std::function<void()> fn;
  };
  std::vector<Entry> entries_;
  std::uint64_t nextId_ = 1;
};

}  // namespace hook_detail

// Keeps one frame hook in the frame: the hook goes when this handle is destroyed, when Remove is
// called, or when another hook is moved into it. Like a signal's Connection, it is harmless once
// the runtime is gone, and removing twice does nothing more.
class FrameHook {
 public:
  FrameHook() = default;
  FrameHook(FrameHook&& other) noexcept;
  FrameHook& operator=(FrameHook&& other) noexcept;
  FrameHook(const FrameHook&) = delete;
  FrameHook& operator=(const FrameHook&) = delete;
  ~FrameHook() { Remove(); }

  void Remove();
  // True until removed, and while the runtime lives.
  bool active() const { return id_ != 0 && !table_.expired(); }

 private:
  friend class Runtime;
  FrameHook(std::weak_ptr<hook_detail::HookTable> table, std::uint64_t id)
      : table_(std::move(table)), id_(id) {}

  std::weak_ptr<hook_detail::HookTable> table_;
  std::uint64_t id_ = 0;
};

}  // namespace engine
