/*
 * Traces the SDK's start and level events and reports readiness after a delay. Initialize installs
 * a frame hook that watches unscaled time; when the delay is over, BecomeReady runs the callback,
 * if one is set by then.
 */
#include "platform/services/sdk.h"

#include "platform/runtime/log.h"

namespace engine {

PublisherSdk::PublisherSdk(Runtime& runtime, float readyDelaySeconds)
    : runtime_(&runtime), readyDelay_(readyDelaySeconds) {}

PublisherSdk::~PublisherSdk() = default;

void PublisherSdk::SetReadyCallback(std::function<void()> onReady) {
  onReady_ = std::move(onReady);
  if (ready_ && onReady_) onReady_();
}

void PublisherSdk::Initialize() {
  if (initialized_) {
    log::Warning("publisher SDK: initialised twice; the second call is ignored");
    return;
  }
  initialized_ = true;
  runtime_->Trace({{"ev", "sdk"}, {"what", "init"}});
  // Real time, so a paused game (time scale 0) still gets ready.
  const double readyAt = runtime_->time().unscaledTime + readyDelay_;
  readyHook_ = runtime_->AddHook(Stage::Input, [this, readyAt] {
    // The small slack accepts a frame that lands a rounding error short of readyAt.
    if (runtime_->time().unscaledTime + 1e-9 < readyAt) return;
    BecomeReady();
  });
}

void PublisherSdk::BecomeReady() {
  // The hook's time test stays true from now on, so left in place it would report ready again on
  // later frames.
  readyHook_.Remove();
  ready_ = true;
  runtime_->Trace({{"ev", "sdk"}, {"what", "ready"}});
  if (onReady_) onReady_();
}

void PublisherSdk::TraceLevel(const char* what, int level) {
  runtime_->Trace({{"ev", "sdk"}, {"what", what}, {"level", level}});
}

void PublisherSdk::LevelStarted(int level) {
  TraceLevel("level_started", level);
}
void PublisherSdk::LevelCompleted(int level) {
  TraceLevel("level_completed", level);
}
void PublisherSdk::LevelFailed(int level) {
  TraceLevel("level_failed", level);
}

}  // namespace engine
