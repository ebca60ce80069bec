#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>
#include <variant>

namespace engine {

using RoutineId = std::int64_t;

// What a suspended routine waits for before it is resumed.
struct WaitNextFrame {};
struct WaitScaled {
  double until;  // scaled game time
};
struct WaitReal {
  double until;  // unscaled time
};
struct WaitPredicate {
  std::function<bool()> done;
};
using WaitCondition = std::variant<WaitNextFrame, WaitScaled, WaitReal, WaitPredicate>;

// The return type of a delayed routine: a C++20 coroutine started by Component::StartRoutine.
//   engine::Routine Blink() { co_await engine::WaitForSeconds(0.5f); ... }
class Routine {
 public:
  struct promise_type {
    WaitCondition wait;
    // What ended the routine by escaping its body; the scheduler decides what it does.
    std::exception_ptr exception;
    // Current scaled and real time, so awaitables can turn a duration into a deadline.
    double scaledNow = 0.0;
    double realNow = 0.0;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() noexcept { exception = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Hands the coroutine over to the scheduler.
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

namespace detail {
template <class MakeWait>
struct WaitAwaiter {
  MakeWait make;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { h.promise().wait = make(h.promise()); }
  void await_resume() const noexcept {}
};
template <class MakeWait>
WaitAwaiter<MakeWait> MakeAwaiter(MakeWait make) {
  return {std::move(make)};
}
}  // namespace detail

// co_await WaitForSeconds(s): resume once s seconds of scaled game time have passed.
inline auto WaitForSeconds(float seconds) {
  return detail::MakeAwaiter([seconds](Routine::promise_type& p) -> WaitCondition {
    return WaitScaled{p.scaledNow + seconds};
  });
}
// co_await WaitForSecondsRealtime(s): resume once s real seconds have passed, whatever timeScale.
inline auto WaitForSecondsRealtime(float seconds) {
  return detail::MakeAwaiter([seconds](Routine::promise_type& p) -> WaitCondition {
    return WaitReal{p.realNow + seconds};
  });
}
// co_await NextFrame(): resume in the next frame.
inline auto NextFrame() {
  return detail::MakeAwaiter(
      [](Routine::promise_type&) -> WaitCondition { return WaitNextFrame{}; });
}
// co_await WaitUntil(fn): resume in the first frame where fn() is true.
inline auto WaitUntil(std::function<bool()> done) {
  return detail::MakeAwaiter([done = std::move(done)](Routine::promise_type&) -> WaitCondition {
    return WaitPredicate{done};
  });
}

}  // namespace engine
