#pragma once

#include <concepts>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <type_traits>

#include "platform/runtime/object.h"
#include "platform/tween/ease.h"
#include "platform/tween/ease_curve.h"
#include "platform/tween/tween_core.h"
#include "platform/tween/tween_id.h"

namespace engine::tween {

// A weak handle to a running tween, with the fluent settings:
//   engine::tween::Tween t = tweens.To(get, set, 1.0f,
//   0.3f).SetEase(Ease::OutBack).SetId("ScaleTween");
// Keep handles by value. Once the tween has completed or was killed the handle reads as inactive
// and every call on it does nothing, so it is safe to hold for as long as you like. Settings are
// meant to be given right after creation; the delay, speed-based timing and from-values only
// matter before the tween starts (at its first update after the delay).
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

  // True until the tween completes or is killed.
  bool IsActive() const;
  bool IsPlaying() const;  // active and not paused
  // Seconds of one loop (for a speed-based tween known once it has started).
  float Duration() const;
  int CompletedLoops() const;

  Tween& SetEase(Ease ease);
  Tween& SetEase(const EaseCurve& curve);
  // loops: how many times to play (-1: endless); yoyo plays every second loop backwards.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetDelay(float seconds);
  // The duration given at creation becomes a speed (units per second); the duration is then the
  // distance to cover divided by it, measured when the tween starts. Set after the start, it
  // throws std::logic_error.
  Tween& SetSpeedBased(bool speedBased = true);
  // The end value is an offset from the start value.
  Tween& SetRelative(bool relative = true);
  // true: advance in real time, unaffected by the time scale (timers, paused menus).
  Tween& SetUpdate(bool ignoreTimeScale);
  Tween& SetId(TweenId id);
  // Ties the tween to an object: killing by target finds it, and once the object is destroyed
  // the tween ends at its next update without touching the object or calling any callback.
  Tween& SetTarget(Object& target);

  // Plays from the given end value back to the current one; the end value is applied at once.
  // A tween of no end value (a callback timer) throws std::logic_error.
  Tween& From();
  // Plays from this value to the end value; the value is applied at once. A number fits any
  // tween and fills every axis of a vector; vectors must match the tween's type (another one
  // throws std::logic_error).
  Tween& From(float value);
  Tween& From(const glm::vec2& value);
  Tween& From(const glm::vec3& value);
  Tween& From(const glm::vec4& value);
  template <class T>
  requires(std::is_arithmetic_v<T> && !std::same_as<T, float>) Tween& From(T value) {
    return From(static_cast<float>(value));
  }

  // Callbacks run inside the tween update; they may create and kill tweens, this one included.
  Tween& OnStart(std::function<void()> callback);         // after the delay, once
  Tween& OnUpdate(std::function<void()> callback);        // after every step
  Tween& OnStepComplete(std::function<void()> callback);  // at the end of every loop
  Tween& OnComplete(std::function<void()> callback);      // at the end of the last loop
  Tween& OnKill(std::function<void()> callback);          // when it ends, completed or killed

  void Pause();
  void Play();
  // Ends the tween. Without complete the values stay where they are and OnComplete is not called.
  void Kill(bool complete = false);

 private:
  friend class Sequence;
  friend class TweenManager;
  std::shared_ptr<detail::TweenCore> Lock() const { return core_.lock(); }

  template <class Fn>
  Tween& Edit(Fn&& fn) {
    if (auto core = core_.lock()) fn(*core);
    return *this;
  }
  Tween& SetFrom(const FromValue& value);

  std::weak_ptr<detail::TweenCore> core_;
};

}  // namespace engine::tween
