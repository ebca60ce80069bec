#include "platform/runtime/signal.h"

#include <utility>

namespace engine {

namespace signal_detail {

Slot& Core::Append(std::unique_ptr<Slot> slot) {
  slots_.push_back(std::move(slot));
  return *slots_.back();
}

void Core::Disconnect(Slot& slot) {
  if (!slot.connected()) return;
  slot.disconnectedAt = ++clock_;
  ++dead_;
  DropDeadWhenMostlyDead();
}

void Core::DropDeadWhenMostlyDead() {
  if (running_ > 0 || dead_ <= liveCount()) return;
  // The live slots move to the front in their order, the dead ones to the back.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (!slots_[i]->connected()) continue;
    if (i != kept) slots_[kept].swap(slots_[i]);
    ++kept;
  }
  // Then the dead ones go one by one, the list whole at each step: a dropped callback may own a
  // connection to this signal and end it as it goes.
  while (!slots_.empty() && !slots_.back()->connected()) {
    const std::unique_ptr<Slot> dropped = std::move(slots_.back());
    slots_.pop_back();
    --dead_;
  }
}

Core::Invocation::Invocation(Core& core)
    : core_(core), started_(++core.clock_), end_(core.slots_.size()) {
  ++core_.running_;
}

Core::Invocation::~Invocation() {
  --core_.running_;
  // Slots disconnected while this ran were kept for it.
  core_.DropDeadWhenMostlyDead();
}

Slot* Core::Invocation::Reached(std::size_t i) const {
  Slot& slot = *core_.slots_[i];
  return slot.disconnectedAt > started_ ? &slot : nullptr;
}

}  // namespace signal_detail

Connection::Connection(Connection&& other) noexcept
    : core_(std::move(other.core_)), slot_(std::exchange(other.slot_, nullptr)) {}

Connection& Connection::operator=(Connection&& other) noexcept {
  if (this != &other) {
    Disconnect();
    core_ = std::move(other.core_);
    slot_ = std::exchange(other.slot_, nullptr);
  }
  return *this;
}

void Connection::Disconnect() {
  if (slot_ == nullptr) return;
  if (const std::shared_ptr<signal_detail::Core> core = core_.lock()) core->Disconnect(*slot_);
  core_.reset();
  slot_ = nullptr;
}

}  // namespace engine
