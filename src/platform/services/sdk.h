#pragma once

#include <functional>

#include "platform/runtime/runtime.h"

namespace engine {

// The publisher SDK, run locally: it is initialised once at boot, reports ready once on the main
// thread a short real time later, and receives one-way level notifications with the 1-based level
// number. Every call is traced as {"ev":"sdk","what":...} ("level" on the level notifications).
class PublisherSdk {
 public:
  static constexpr float kDefaultReadyDelay = 0.25f;  // real seconds from Initialize to ready

  explicit PublisherSdk(Runtime& runtime, float readyDelaySeconds = kDefaultReadyDelay);
  ~PublisherSdk();
  PublisherSdk(const PublisherSdk&) = delete;
  PublisherSdk& operator=(const PublisherSdk&) = delete;

  // The callback to run when the SDK is ready (replaces an earlier one). Registered after the
  // SDK is ready, it runs at once.
  void SetReadyCallback(std::function<void()> onReady);
  // Starts the SDK; ready follows after the delay, at the start of a frame. Later calls do nothing.
  void Initialize();
  bool initialized() const { return initialized_; }
  bool ready() const { return ready_; }

  void LevelStarted(int level);
  void LevelCompleted(int level);
  void LevelFailed(int level);

 private:
  void BecomeReady();
  void TraceLevel(const char* what, int level);

  Runtime* runtime_;
  float readyDelay_;
  std::function<void()> onReady_;
  bool initialized_ = false;
  bool ready_ = false;
  FrameHook readyHook_;
};

}  // namespace engine
