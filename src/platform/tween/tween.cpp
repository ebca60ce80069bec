/*
 * Forwards calls on a handle to the core it points at. Each call that needs the core locks the
 * weak pointer for its own length; if the core is gone, setters do nothing and queries return
 * false or zero. Settings are written into the core, where GoTo picks up most of them at its next
 * step.
 */
#include "platform/tween/tween.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/tween/tween_manager.h"

namespace engine::tween {

bool Tween::IsActive() const {
  auto core = core_.lock();
  return core && !core->finished();
}

bool Tween::IsPlaying() const {
  auto core = core_.lock();
  return core && !core->finished() && !core->paused;
}

float Tween::Duration() const {
  auto core = core_.lock();
  return core ? core->duration : 0.0f;
}

int Tween::CompletedLoops() const {
  auto core = core_.lock();
  return core ? core->completedLoops() : 0;
}

Tween& Tween::SetEase(Ease ease) {
  return Edit([&](detail::TweenCore& c) {
    c.ease = ease;
    // GoTo prefers a curve to a named ease, so a curve set earlier has to go.
    c.curve.reset();
  });
}

Tween& Tween::SetEase(const EaseCurve& curve) {
  // The core gets its own copy, so the caller's curve need not outlive this call.
  return Edit([&](detail::TweenCore& c) { c.curve = std::make_shared<const EaseCurve>(curve); });
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  return Edit([&](detail::TweenCore& c) {
    // Any negative count means endless. Zero is stored as it is but plays once, as the core takes
    // at least one loop.
    c.loops = loops < 0 ? -1 : loops;
    c.loopType = type;
  });
}

Tween& Tween::SetDelay(float seconds) {
  return Edit([&](detail::TweenCore& c) { c.delay = seconds; });
}

Tween& Tween::SetSpeedBased(bool speedBased) {
  return Edit([&](detail::TweenCore& c) {
    // GoTo turns the speed into a duration once, at the start; a flag set later would have no
    // effect.
    if (c.started()) {
      throw std::logic_error(
          fmt::format("{}: speed-based timing cannot be set after the start", c.Describe()));
    }
    c.speedBased = speedBased;
  });
}

Tween& Tween::SetRelative(bool relative) {
  return Edit([&](detail::TweenCore& c) { c.relative = relative; });
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
  return Edit([&](detail::TweenCore& c) { c.realTime = ignoreTimeScale; });
}

Tween& Tween::SetId(TweenId id) {
  return Edit([&](detail::TweenCore& c) {
    if (c.owner) {
      c.owner->Rename(c, std::move(id));
    } else {
      c.id = std::move(id);
    }
  });
}

Tween& Tween::SetTarget(Object& target) {
  return Edit([&](detail::TweenCore& c) {
    c.target.Reset(&target);
    // Tells a target that was destroyed from one that was never set: GoTo ends the tween in the
    // first case alone.
    c.hasTarget = true;
  });
}

Tween& Tween::From() {
  return Edit([&](detail::TweenCore& c) {
    if (!c.Flip()) {
      throw std::logic_error(fmt::format("{}: this kind of tween has no From()", c.Describe()));
    }
  });
}

// The core decides whether the value fits its type; a false from it becomes the exception here.
Tween& Tween::SetFrom(const FromValue& value) {
  return Edit([&](detail::TweenCore& c) {
    if (!c.SetFrom(value)) {
      throw std::logic_error(
          fmt::format("{}: From value does not fit this kind of tween", c.Describe()));
    }
  });
}

Tween& Tween::From(float value) {
  return SetFrom(value);
}
Tween& Tween::From(const glm::vec2& value) {
  return SetFrom(value);
}
Tween& Tween::From(const glm::vec3& value) {
  return SetFrom(value);
}
Tween& Tween::From(const glm::vec4& value) {
  return SetFrom(value);
}

Tween& Tween::OnStart(std::function<void()> callback) {
  return Edit([&](detail::TweenCore& c) { c.onStart = std::move(callback); });
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
  return Edit([&](detail::TweenCore& c) { c.onUpdate = std::move(callback); });
}
Tween& Tween::OnStepComplete(std::function<void()> callback) {
  return Edit([&](detail::TweenCore& c) { c.onStepComplete = std::move(callback); });
}
Tween& Tween::OnComplete(std::function<void()> callback) {
  return Edit([&](detail::TweenCore& c) { c.onComplete = std::move(callback); });
}
Tween& Tween::OnKill(std::function<void()> callback) {
  return Edit([&](detail::TweenCore& c) { c.onKill = std::move(callback); });
}

// Advance does not look at this flag, so holding the tween back is up to its caller, and
// Kill(true) still finishes a paused tween.
void Tween::Pause() {
  Edit([](detail::TweenCore& c) { c.paused = true; });
}

void Tween::Play() {
  Edit([](detail::TweenCore& c) { c.paused = false; });
}

void Tween::Kill(bool complete) {
  // Held for the call: the tween's callbacks may drop the last other owner.
  if (auto core = core_.lock()) core->Kill(complete);
}

}  // namespace engine::tween
