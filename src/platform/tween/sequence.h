#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/tween.h"
#include "platform/tween/tween_core.h"

namespace engine::tween {

namespace detail {

// A timeline of tweens and callbacks, itself played as one tween (linear unless given an ease).
class SequenceCore : public TweenCore {
 public:
  SequenceCore() { ease = Ease::Linear; }

  // Places a tween at a time (its own delay added); one that cannot be nested throws
  // std::logic_error saying why.
  void Insert(double at, const std::shared_ptr<TweenCore>& tween);
  void InsertCallback(double at, std::function<void()> callback);
  void AppendInterval(double seconds);
  double length() const { return duration; }
  double lastInsertAt() const { return lastInsertAt_; }

 protected:
  void Begin() override;
  void Render(float progress, int loop) override;
  void OnKilled() override;

 private:
  struct Item {
    double at;
    std::shared_ptr<TweenCore> tween;  // or else a callback
    std::function<void()> callback;
  };
  void RewindChildren();
  // Shows the timeline at a time in seconds, firing the callbacks passed on the way forward.
  void ShowAt(double now);

  std::vector<Item> items_;
  double lastInsertAt_ = 0.0;
  double cursor_ = -1.0;  // timeline position last shown in this loop
  int loop_ = 0;
};

}  // namespace detail

// A handle to a sequence: tweens and callbacks laid out in time, played as one tween.
//   auto seq = tweens.CreateSequence();
//   seq.Append(a).Join(b).AppendInterval(0.5f).AppendCallback([] { ... });
// Build it in the frame it was created: it starts at its next update, and a started sequence
// takes nothing more. A nested tween belongs to the sequence: it runs on the sequence's clock
// (its own update mode and pause do not apply), kills by id or target pass it by, and it must not
// be endless or speed-based. Breaking these is the code's mistake: it throws std::logic_error.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(const std::shared_ptr<detail::SequenceCore>& core)
      : Tween(std::weak_ptr<detail::TweenCore>(core)), sequence_(core) {}

  // After everything so far.
  Sequence& Append(const Tween& tween);
  // At the same time as the last tween added.
  Sequence& Join(const Tween& tween);
  // At a time in seconds from the sequence's start.
  Sequence& Insert(float at, const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float at, std::function<void()> callback);

 private:
  Sequence& Place(double at, const Tween& tween);
  std::shared_ptr<detail::SequenceCore> Editable() const;

  std::weak_ptr<detail::SequenceCore> sequence_;
};

}  // namespace engine::tween
