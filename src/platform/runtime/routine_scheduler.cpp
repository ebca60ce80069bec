/*
 * Keeps started coroutines in a list of entries and runs them from one suspension to the next.
 * Starting one runs it at once; later a pass per frame resumes those whose wait is over. Both go
 * through Resume, which hands the routine the clock, ends its entry if it finished or was stopped,
 * and last deals with an exception that escaped. An ended entry keeps its place with an empty
 * handle until no pass is under way, because loops up the call stack may still use its index or a
 * reference to it.
 */
#include "platform/runtime/routine_scheduler.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <string_view>
#include <type_traits>

#include "platform/runtime/log.h"

namespace engine {

namespace {
RoutineFailure BuildsFailure() {
#ifdef NDEBUG
  return RoutineFailure::Log;
#else
  return RoutineFailure::Stop;
#endif
}

bool IsDue(const WaitCondition& wait, const Time& time) {
  return std::visit(
      [&](const auto& w) -> bool {
        using W = std::decay_t<decltype(w)>;
        if constexpr (std::is_same_v<W, WaitNextFrame>) {
          return true;
        } else if constexpr (std::is_same_v<W, WaitScaled>) {
          // The slack absorbs rounding in a summed clock: adding 0.1 ten times in double gives
          // 0.9999999999999999, which still counts as having reached 1.0.
          return time.time + 1e-9 >= w.until;
        } else if constexpr (std::is_same_v<W, WaitReal>) {
          return time.unscaledTime + 1e-9 >= w.until;
        } else {
          // An empty condition counts as met, so such a wait ends at the next pass instead of
          // never.
          return !w.done || w.done();
        }
      },
      wait);
}
}  // namespace

RoutineFailure DefaultRoutineFailure() {
  const char* chosen = std::getenv("VANTREL_ROUTINE_FAILURE");
  if (!chosen) return BuildsFailure();
  const std::string_view name(chosen);
  if (name == "stop") return RoutineFailure::Stop;
  if (name == "log") return RoutineFailure::Log;
  log::Warning(
      "VANTREL_ROUTINE_FAILURE is '{}', neither 'stop' nor 'log': the build's choice holds", name);
  return BuildsFailure();
}

// Counts a pass over the routines, so that none is dropped under it, however it ends.
class RoutineScheduler::IterationScope {
 public:
  explicit IterationScope(RoutineScheduler& scheduler) : scheduler_(scheduler) {
    ++scheduler_.iterating_;
  }
  ~IterationScope() {
    // Passes nest when a routine starts another; only the outermost one may drop entries.
    if (--scheduler_.iterating_ == 0) scheduler_.Compact();
  }
  IterationScope(const IterationScope&) = delete;
  IterationScope& operator=(const IterationScope&) = delete;

 private:
  RoutineScheduler& scheduler_;
};

RoutineScheduler::~RoutineScheduler() {
  for (auto& e : entries_) {
    if (e->handle) e->handle.destroy();
  }
}

RoutineId RoutineScheduler::Start(const Component* owner, Routine routine, const Time& time) {
  Routine::Handle handle = routine.Release();
  if (!handle) return 0;
  auto entry = std::make_unique<Entry>();
  entry->id = nextId_++;
  entry->owner = owner;
  entry->handle = handle;
  Entry& ref = *entry;
  entries_.push_back(std::move(entry));
  // Copied now, since the entry may be freed when the scope below closes.
  const RoutineId id = ref.id;
  bool alive = false;
  {
    const IterationScope scope(*this);  // keeps ref alive while the routine's first part runs
    Resume(ref, time);
    alive = static_cast<bool>(ref.handle);
  }
  return alive ? id : 0;
}

void RoutineScheduler::Resume(Entry& entry, const Time& time) {
  auto& promise = entry.handle.promise();
  promise.scaledNow = time.time;
  promise.realNow = time.unscaledTime;
  // Marks the routine as run in this frame, so one started during Update is not resumed again by
  // the pass that follows.
  entry.lastFrame = time.frameCount;
  entry.running = true;
  entry.handle.resume();
  entry.running = false;
  // Taken out before Finish destroys the promise along with the coroutine's frame.
  std::exception_ptr exception = std::exchange(promise.exception, nullptr);
  if (entry.cancelled || entry.handle.done()) Finish(entry);
  // Last, because it may throw: the entry has already ended by then, and the caller's
  // IterationScope clears it away.
  if (exception) Fail(std::move(exception));
}

void RoutineScheduler::Fail(std::exception_ptr exception) const {
  if (failure_ == RoutineFailure::Stop) std::rethrow_exception(std::move(exception));
  try {
    std::rethrow_exception(std::move(exception));
  } catch (const std::exception& e) {
    log::Error("routine ended by an exception: {}", e.what());
  } catch (...) {
    log::Error("routine ended by an unknown exception");
  }
}

void RoutineScheduler::Finish(Entry& entry) {
  if (entry.handle) entry.handle.destroy();
  entry.handle = {};
  entry.owner = nullptr;
}

void RoutineScheduler::Stop(RoutineId id) {
  for (auto& e : entries_) {
    if (e->id != id || !e->handle) continue;
    // Destroying a coroutine that is not suspended is undefined behaviour, so a running one is
    // only flagged and Resume ends it.
    if (e->running) {
      e->cancelled = true;  // a routine that stops itself ends when it next suspends
    } else {
      Finish(*e);
    }
  }
  if (iterating_ == 0) Compact();
}

void RoutineScheduler::StopAll(const Component* owner) {
  for (auto& e : entries_) {
    if (e->owner != owner || !e->handle) continue;
    if (e->running) {
      e->cancelled = true;
    } else {
      Finish(*e);
    }
  }
  if (iterating_ == 0) Compact();
}

void RoutineScheduler::ResumeDue(const Time& time) {
  const IterationScope scope(*this);
  // The size is read afresh since a resumed routine may start others; entries are held by pointer,
  // so e stays valid when the vector grows.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = *entries_[i];
    if (!e.handle || e.running || e.cancelled || e.lastFrame >= time.frameCount) continue;
    if (!IsDue(e.handle.promise().wait, time)) continue;
    Resume(e, time);
  }
}

void RoutineScheduler::Compact() {
  std::erase_if(entries_, [](const auto& e) { return !e->handle; });
}

std::size_t RoutineScheduler::count() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->handle; }));
}

}  // namespace engine
