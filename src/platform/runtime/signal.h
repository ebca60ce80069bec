#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace signal_detail {

// One run-time callback's place in its signal, stamped when it is disconnected.
struct Slot {
  static constexpr std::uint64_t kConnected = std::numeric_limits<std::uint64_t>::max();

  virtual ~Slot() = default;
  bool connected() const { return disconnectedAt == kConnected; }

  std::uint64_t disconnectedAt = kConnected;
};

// The part of a signal that its connections share: the run-time slots in the order they were
// connected, and one clock that stamps disconnects and invocation starts, so that an invocation
// can tell the slots disconnected after it started (which it still calls) from those
// disconnected before.
//
// A disconnect only stamps its slot; dead slots are dropped, in one pass that keeps the order,
// once they outnumber the live ones and no invocation is running. Each dead slot is dropped once,
// so disconnecting is O(1) amortised, and an invocation walks at most twice the live slots.
class Core {
 public:
  Slot& Append(std::unique_ptr<Slot> slot);
  void Disconnect(Slot& slot);
  std::size_t liveCount() const { return slots_.size() - dead_; }

  // The slots an invocation reaches: those present when it started, less those disconnected
  // before it started. No slot is dropped while one runs, so its indices stay valid.
  class Invocation {
   public:
    explicit Invocation(Core& core);
    ~Invocation();
    Invocation(const Invocation&) = delete;
    Invocation& operator=(const Invocation&) = delete;

    std::size_t end() const { return end_; }
    // Slot i when this invocation calls it, nullptr otherwise.
    Slot* Reached(std::size_t i) const;

   private:
    Core& core_;
    std::uint64_t started_;
    std::size_t end_;
  };

 private:
  void DropDeadWhenMostlyDead();

  std::vector<std::unique_ptr<Slot>> slots_;
  std::size_t dead_ = 0;
  std::uint64_t clock_ = 0;
  int running_ = 0;  // invocations under way, nested ones included
};

}  // namespace signal_detail

// Ends one run-time connection to a signal: when it is destroyed, when Disconnect is called, or
// when a connection is moved into it. It is harmless once the signal is gone, and disconnecting
// twice does nothing more.
class Connection {
 public:
  Connection() = default;
  Connection(Connection&& other) noexcept;
  Connection& operator=(Connection&& other) noexcept;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() { Disconnect(); }

  void Disconnect();
  // True until disconnected, and while the signal lives.
  bool connected() const { return slot_ != nullptr && !core_.expired(); }

 private:
  template <class...>
  friend class Signal;
  Connection(std::weak_ptr<signal_detail::Core> core, signal_detail::Slot& slot)
      : core_(std::move(core)), slot_(&slot) {}

  std::weak_ptr<signal_detail::Core> core_;
  // Valid while core_ lives: only this connection can end its slot, and only ended slots are
  // dropped.
  signal_detail::Slot* slot_ = nullptr;
};

// A multicast callback list with a typed payload (a button's click, a value change, a game
// channel's raise). Persistent responses are bound where the scene is built and live as long as
// the signal; run-time callbacks last as long as the Connection that Connect returns.
//
// Invoke runs the persistent responses in the order they were added, then the run-time callbacks
// in the order they were connected. Both sets are taken when the invocation starts: a callback
// connected while it runs is left for later invocations (nested ones included), and a callback
// disconnected while it runs still receives it, but no invocation started after the disconnect.
// A nested invocation runs to completion inside the outer one.
template <class... Args>
class Signal {
 public:
  using Call = std::function<void(Args...)>;

  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  // An empty call is not kept: there is nothing to call.
  void AddPersistent(Call call) {
    if (call) state_->persistent.push_back(std::make_unique<const Call>(std::move(call)));
  }
  [[nodiscard]] Connection Connect(Call call) {
    if (!call) return {};
    return Connection(state_, state_->Append(std::make_unique<RuntimeSlot>(std::move(call))));
  }

  void Invoke(Args... args) const {
    // Held for the whole invocation: a response may end the signal's owner.
    const std::shared_ptr<State> state = state_;
    const signal_detail::Core::Invocation invocation(*state);
    const std::size_t persistentCount = state->persistent.size();
    for (std::size_t i = 0; i < persistentCount; ++i) (*state->persistent[i])(args...);
    for (std::size_t i = 0; i < invocation.end(); ++i) {
      if (signal_detail::Slot* slot = invocation.Reached(i)) {
        static_cast<RuntimeSlot*>(slot)->call(args...);
      }
    }
  }

  std::size_t connectionCount() const { return state_->liveCount(); }
  std::size_t persistentCount() const { return state_->persistent.size(); }

 private:
  struct RuntimeSlot final : signal_detail::Slot {
    explicit RuntimeSlot(Call c) : call(std::move(c)) {}
    Call call;  // on the heap, so connecting during a call leaves the running one in place
  };
  struct State final : signal_detail::Core {
    // Each on the heap, so that a response may add responses while it runs.
    std::vector<std::unique_ptr<const Call>> persistent;
  };

  const std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine
