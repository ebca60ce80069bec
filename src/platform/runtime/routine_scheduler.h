#pragma once

#include <memory>
#include <vector>

#include "platform/runtime/routine.h"
#include "platform/runtime/time.h"

namespace engine {

class Component;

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

 private:
  struct Entry {
    RoutineId id = 0;
    const Component* owner = nullptr;
    Routine::Handle handle;
    std::int64_t lastFrame = 0;
    bool running = false;
    bool cancelled = false;
  };

  void Resume(Entry& entry, const Time& time);
  void Finish(Entry& entry);
  void Compact();

  std::vector<std::unique_ptr<Entry>> entries_;
  RoutineId nextId_ = 1;
  int iterating_ = 0;
};

}  // namespace engine
