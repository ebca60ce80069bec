/*
 * Plays child tweens and callbacks along one shared timeline. Sequence is a handle that locks its
 * core and adds items, which is allowed only until playback starts; the core stores them in the
 * order they were added, not by time. During playback Render turns progress and loop number into a
 * time, and ShowAt moves the children there and fires the callbacks that were passed. cursor_
 * remembers the last time shown and so decides the direction and which callbacks are due.
 */
#include "platform/tween/sequence.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace engine::tween {

namespace detail {

void SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& tween) {
  const char* problem = nullptr;
  if (tween.get() == this)
    problem = "a sequence cannot hold itself";
  else if (tween->started() || tween->finished())
    problem = "it has already started";
  else if (tween->nested())
    problem = "it already belongs to a sequence";
  else if (tween->loops < 0)
    problem = "it loops endlessly";
  else if (tween->speedBased)
    problem = "it is speed-based";
  // Thrown before anything is changed, so a refused tween is not marked as nested and the sequence
  // keeps its length.
  if (problem) {
    throw std::logic_error(
        fmt::format("{}: cannot take {}: {}", Describe("sequence"), tween->Describe(), problem));
  }
  tween->MarkNested();
  // Recorded without the child's delay, so a joined tween starts from the same point and applies
  // only its own delay.
  lastInsertAt_ = at;
  const double start = at + tween->delay;
  // With at = 1, a delay of 0.5 and a full duration of 2, the child starts at 1.5 and the sequence
  // lasts at least 3.5. The max keeps an early insert from shortening it.
  duration = static_cast<float>(std::max<double>(duration, start + tween->fullDuration()));
  items_.push_back({start, tween, {}});
}

void SequenceCore::InsertCallback(double at, std::function<void()> callback) {
  // lastInsertAt_ is left alone, so a Join after a callback still lines up with the last tween.
  duration = static_cast<float>(std::max<double>(duration, at));
  items_.push_back({at, nullptr, std::move(callback)});
}

void SequenceCore::AppendInterval(double seconds) {
  // No item is stored; only the end moves. A negative interval counts as zero.
  duration = static_cast<float>(duration + std::max(seconds, 0.0));
}

void SequenceCore::Begin() {
  if (speedBased) {
    throw std::logic_error(
        fmt::format("{}: speed-based timing does not apply to sequences", Describe("sequence")));
  }
}

void SequenceCore::RewindChildren() {
  // Backwards, so where children share a value the earliest one's start wins.
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    if (!it->tween || !it->tween->started()) continue;
    it->tween->Rewind();
    it->tween->GoTo(0.0);
  }
  // Below zero, so that the next ShowAt counts as forward and a callback at time 0 fires again in
  // the new loop.
  cursor_ = -1.0;
}

void SequenceCore::Render(float progress, int loop) {
  if (loop != loop_) {
    // Finish the loop being left, so its children end and its last callbacks fire.
    const bool wasBackwards = loopType == LoopType::Yoyo && loop_ % 2 == 1;
    // An odd Yoyo loop runs backwards and so ends at 0; other loops end at duration.
    ShowAt(wasBackwards ? 0.0 : static_cast<double>(duration));
    if (killed()) return;
    loop_ = loop;
    // Yoyo needs no rewind, as the next loop starts where this one ended.
    if (loopType != LoopType::Yoyo) RewindChildren();
  }
  ShowAt(static_cast<double>(progress) * duration);
}

void SequenceCore::ShowAt(double now) {
  const bool forward = now >= cursor_;
  const double from = cursor_;
  // Moved before any callback runs; from keeps the old position for the test below.
  cursor_ = now;
  // Going backwards the later items go first, so that the earliest one's value is left showing.
  // By index: callbacks may kill this sequence but never add to it.
  const std::size_t n = items_.size();
  for (std::size_t k = 0; k < n; ++k) {
    Item& item = items_[forward ? k : n - 1 - k];
    if (item.tween) {
      const double local = now - item.at;
      // A child whose time has not come is left unstarted. One that has started is held at 0 when
      // time moves back before it.
      if (local < 0.0 && !item.tween->started()) continue;
      item.tween->GoTo(std::max(local, 0.0));
    } else if (forward && item.at > from && item.at <= now) {
      item.callback();
    }
    // Checked after each item, because a callback may have killed the sequence and later items
    // must not run then.
    if (killed()) return;
  }
}

void SequenceCore::OnKilled() {
  for (Item& item : items_) {
    if (item.tween) item.tween->Kill(false);
  }
}

}  // namespace detail

// Returns null when the core no longer exists, which turns the adding methods into no-ops; throws
// once playback has started.
std::shared_ptr<detail::SequenceCore> Sequence::Editable() const {
  auto core = sequence_.lock();
  if (core && (core->started() || core->finished())) {
    throw std::logic_error(
        fmt::format("{}: cannot be changed once it has started", core->Describe("sequence")));
  }
  return core;
}

Sequence& Sequence::Place(double at, const Tween& tween) {
  auto child = tween.Lock();
  if (auto core = Editable(); core && child) core->Insert(at, child);
  return *this;
}

Sequence& Sequence::Append(const Tween& tween) {
  auto core = sequence_.lock();
  // The current length becomes the start: after a 1 second tween, a 2 second one is placed at 1
  // and ends at 3.
  return Place(core ? core->length() : 0.0, tween);
}

Sequence& Sequence::Join(const Tween& tween) {
  auto core = sequence_.lock();
  return Place(core ? core->lastInsertAt() : 0.0, tween);
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
  return Place(at, tween);
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (auto core = Editable()) core->AppendInterval(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (auto core = Editable()) core->InsertCallback(core->length(), std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
  if (auto core = Editable()) core->InsertCallback(at, std::move(callback));
  return *this;
}

}  // namespace engine::tween
