#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "platform/runtime/clamp_to_int.h"
#include "platform/runtime/handle.h"
#include "platform/runtime/object.h"
#include "platform/tween/ease.h"
#include "platform/tween/ease_curve.h"
#include "platform/tween/tween_id.h"

namespace engine::tween {

class TweenManager;

// How a tween with several loops repeats: from the start again, back and forth, or on from where
// the last loop ended.
enum class LoopType { Restart, Yoyo, Incremental };

// A from-value given to Tween::From; each kind of tween takes the ones that fit it (a number also
// fits a vector tween, on every axis).
using FromValue = std::variant<float, glm::vec2, glm::vec3, glm::vec4>;

namespace detail {

// The clock of one tween: delay, start, loops, ease, completion and the callbacks. Each kind of
// tween (values, rotations, jumps, shakes, sequences) only says what a progress looks like.
class TweenCore {
 public:
  TweenCore() = default;
  virtual ~TweenCore() = default;
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;

  // Settings, written through the Tween handle right after creation.
  float duration = 0.0f;  // seconds; a speed-based tween holds its speed here until it starts
  float delay = 0.0f;
  int loops = 1;  // -1: endless
  LoopType loopType = LoopType::Restart;
  Ease ease = kDefaultEase;
  std::shared_ptr<const EaseCurve> curve;  // replaces ease when set
  bool speedBased = false;
  bool relative = false;
  bool realTime = false;  // advances with unscaled time, whatever the time scale
  bool paused = false;
  TweenId id;  // changed through Tween::SetId, which keeps the manager's index of ids
  Handle<Object> target;
  bool hasTarget = false;
  std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;
  // The manager whose lists hold this tween (nullptr once it left them) and its place in the
  // order the manager was given its tweens.
  TweenManager* owner = nullptr;
  std::uint64_t serial = 0;

  // Moves a top-level tween's clock on by dt seconds: the delay first, then the tween.
  void Advance(float dt);
  // Shows the tween at a position in seconds after its delay, firing the callbacks on the way.
  // Sequences drive their children through this.
  void GoTo(double position) { GoTo(position, false); }
  // Ends the tween; with complete it first jumps to its end (an endless tween to the end of its
  // current loop) and fires its completion.
  void Kill(bool complete);
  // Makes a child of a looping sequence ready to play its loop again.
  void Rewind();

  bool started() const { return started_; }
  bool complete() const { return complete_; }
  bool finished() const { return killed_ || complete_; }
  bool nested() const { return nested_; }
  void MarkNested() { nested_ = true; }
  int completedLoops() const { return completedLoops_; }
  // "tween Speed" or "tween" (without an id), for log lines.
  std::string Describe(std::string_view kind = "tween") const;
  // Seconds from start to end over every loop; infinite when endless.
  double fullDuration() const;

  // From(value): the start value, applied at once. Returns false when the value does not fit.
  virtual bool SetFrom(const FromValue&) { return false; }
  // From(): play from the end value back to the current one, applied at once.
  virtual bool Flip() { return false; }

 protected:
  // Called once, when the tween starts (after its delay): read start values here.
  virtual void Begin() {}
  // Shows an eased progress (0 to 1, beyond for overshooting eases) of the given loop.
  virtual void Render(float /*progress*/, int /*loop*/) {}
  // What a speed-based tween divides by its speed, known once Begin has run.
  virtual float Distance() const { return 0.0f; }
  // Called once when the tween is killed before completing.
  virtual void OnKilled() {}
  bool killed() const { return killed_; }

 private:
  void GoTo(double position, bool toEnd);

  double elapsed_ = 0.0;    // top-level clock, delay included
  double position_ = -1.0;  // last position shown
  int completedLoops_ = 0;
  bool started_ = false;
  bool complete_ = false;
  bool killed_ = false;
  bool nested_ = false;
};

template <class T>
concept Tweenable = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, glm::vec2> ||
    std::same_as<T, glm::vec3> || std::same_as<T, glm::vec4>;

template <Tweenable T>
T Interpolate(const T& start, const T& change, float k) {
  if constexpr (std::same_as<T, int>) {
    return ClampToInt(std::round(start + static_cast<double>(change) * k));
  } else {
    return start + change * k;
  }
}

template <Tweenable T>
float Magnitude(const T& v) {
  if constexpr (std::same_as<T, float> || std::same_as<T, int>) {
    return std::abs(static_cast<float>(v));
  } else {
    return glm::length(v);
  }
}

template <Tweenable T>
std::optional<T> Convert(const FromValue& value) {
  if (const float* f = std::get_if<float>(&value)) {
    if constexpr (std::same_as<T, int>)
      return ClampToInt(std::round(*f));
    else
      return T(*f);
  }
  if constexpr (!std::same_as<T, float> && !std::same_as<T, int>) {
    if (const T* exact = std::get_if<T>(&value)) return *exact;
  }
  return std::nullopt;
}

// A tween of one value through a getter and a setter.
template <Tweenable T>
class ValueTween : public TweenCore {
 public:
  ValueTween(std::function<T()> getter, std::function<void(const T&)> setter, T end)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

  bool SetFrom(const FromValue& value) override {
    std::optional<T> from = Convert<T>(value);
    if (!from) return false;
    start_ = *from;
    hasFrom_ = true;
    setter_(start_);
    return true;
  }

  bool Flip() override {
    const T now = getter_();
    start_ = relative ? now + end_ : end_;
    end_ = now;
    relative = false;
    hasFrom_ = true;
    setter_(start_);
    return true;
  }

 protected:
  void Begin() override {
    if (!hasFrom_) start_ = getter_();
    if (relative) end_ = start_ + end_;
    change_ = end_ - start_;
  }

  void Render(float progress, int loop) override {
    const float k = loopType == LoopType::Incremental ? progress + loop : progress;
    setter_(Interpolate(start_, change_, k));
  }

  float Distance() const override { return Magnitude(change_); }

 private:
  std::function<T()> getter_;
  std::function<void(const T&)> setter_;
  T start_{};
  T end_{};
  T change_{};
  bool hasFrom_ = false;
};

}  // namespace detail
}  // namespace engine::tween
