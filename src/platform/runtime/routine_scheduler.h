#pragma once

#include <memory>
#include <vector>

#include "platform/runtime/routine.h"
#include "platform/runtime/time.h"

namespace engine {

class Component;

// What an exception that escapes a routine's body does, once the routine has ended.
enum class RoutineFailure {
  // Rethrown from where the routine ran (StartRoutine, or Runtime::Frame for a resumed one), so
  // a logic error stops the run with its message.
  Stop,
  // Logged, and the rest of the game plays on.
  Log,
};

// Stop in a debug build (the ci and dev presets, and so their tests), Log in a release build; the
// environment variable VANTREL_ROUTINE_FAILURE ("stop" or "log") overrides the build's choice,
// e.g. to play a release build strictly.
RoutineFailure DefaultRoutineFailure();

// Owns the running routines of every component and resumes them once per frame, after Update.
class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine up to its first wait at once; returns 0 if it finished right away.
  RoutineId Start(const Component* owner, Routine routine, const Time& time);
  void Stop(RoutineId id);
  void StopAll(const Component* owner);
  // Resumes every routine whose wait is over (each at most once a frame).
  void ResumeDue(const Time& time);
  std::size_t count() const;

  RoutineFailure failure() const { return failure_; }
  void SetFailure(RoutineFailure failure) { failure_ = failure; }

 private:
  struct Entry {
    RoutineId id = 0;
    const Component* owner = nullptr;
    Routine::Handle handle;
    std::int64_t lastFrame = 0;
    bool running = false;
    bool cancelled = false;
  };

  class IterationScope;

  void Resume(Entry& entry, const Time& time);
  void Fail(std::exception_ptr exception) const;
  void Finish(Entry& entry);
  void Compact();

  std::vector<std::unique_ptr<Entry>> entries_;
  RoutineId nextId_ = 1;
  int iterating_ = 0;
  RoutineFailure failure_ = DefaultRoutineFailure();
};

}  // namespace engine
