#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/runtime/runtime.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_core.h"

namespace engine::tween {

template <class Get>
using ValueOf = std::decay_t<std::invoke_result_t<Get&>>;

// Runs every tween of the game. One per runtime: it hooks itself into the frame (after routines,
// before LateUpdate) and registers as the runtime's TweenManager service, so game code finds it
// with TweenManager::Of(runtime). Create it after the runtime and destroy it before.
//
// A tween created during a frame's tween update first advances in the next frame's; one created
// anywhere else advances in the coming tween update. Scaled tweens advance by the frame's scaled
// delta time (so not at all at time scale 0), real-time tweens by the unscaled one.
class TweenManager {
 public:
  explicit TweenManager(Runtime& runtime);
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // The runtime's tween manager, or nullptr when there is none.
  static TweenManager* Of(const Runtime& runtime) { return runtime.GetService<TweenManager>(); }
  Runtime& runtime() const { return *runtime_; }

  // Tweens a float, int, vec2, vec3 or vec4 from its value at the start to end:
  //   tweens.To([&] { return speed; }, [&](float v) { speed = v; }, 5.0f, 0.5f);
  template <class Get, class Set>
  requires detail::Tweenable<ValueOf<Get>> && std::invocable < Set&, const ValueOf<Get>
  & > Tween To(Get getter, Set setter, ValueOf<Get> end, float duration) {
    auto core = std::make_shared<detail::ValueTween<ValueOf<Get>>>(std::move(getter),
                                                                   std::move(setter), end);
    core->duration = duration;
    return Add(std::move(core));
  }

  // Calls onValue with every value between from and to, over duration.
  template <detail::Tweenable T>
  Tween Virtual(T from, T to, float duration,
                std::type_identity_t<std::function<void(T)>> onValue) {
    return To([from] { return from; }, [fn = std::move(onValue)](const T& v) { fn(v); }, to,
              duration);
  }

  // Calls callback once delay seconds have passed (SetUpdate(true) for real seconds). The call
  // is the tween's completion: killing it without completing cancels the call.
  Tween DelayedCall(float delay, std::function<void()> callback);
  Sequence CreateSequence();

  // Starts a tween of any kind; the shortcuts use this.
  Tween Add(std::shared_ptr<detail::TweenCore> core);

  // Kills the tweens that exist at the call and match; returns how many. Without complete,
  // values stay where they are and OnComplete is not called (OnKill is).
  int Kill(const TweenId& id, bool complete = false);
  int KillTarget(const Object& target, bool complete = false);
  int KillAll(bool complete = false);

  bool IsTweening(const TweenId& id) const;
  // Tweens that have not ended yet (nested ones count with their sequence).
  int ActiveCount() const;

  // Advances every tween; the frame hook calls this with the frame's delta times.
  void Update(float scaledDeltaTime, float unscaledDeltaTime);

  // Gives one of this manager's tweens another id (Tween::SetId comes here).
  void Rename(detail::TweenCore& core, TweenId id);

 private:
  class BusyScope;
  template <class Match>
  int KillWhere(Match match, bool complete);
  void Settle();
  // Enough kills since the last tidying that dropping the ended tweens is worth a pass: an
  // eighth of the list, so that a kill costs a few steps of the pass and little memory waits.
  bool ManyEnded() const {
    return endedSinceCompaction_ > 32 && endedSinceCompaction_ * 8 > active_.size();
  }
  void Index(detail::TweenCore& core);
  void Unindex(detail::TweenCore& core);
  // Takes a tween out of the lists' bookkeeping as it leaves them.
  void Release(detail::TweenCore& core);

  Runtime* runtime_;
  std::vector<std::shared_ptr<detail::TweenCore>> active_;
  // Added while tweens run (inside an update or a kill): joined once that is over, so the
  // lists never change under a running loop.
  std::vector<std::shared_ptr<detail::TweenCore>> pending_;
  int busy_ = 0;
  std::size_t endedSinceCompaction_ = 0;
  bool sweepDue_ = false;     // an update ran since the ended tweens were last dropped
  std::size_t emptyIds_ = 0;  // ids in byId_ that no tween has at the moment
  std::uint64_t nextSerial_ = 1;
  // The tweens in the lists that have an id, by id, in the order they were given: a kill by id
  // looks only at those.
  std::unordered_map<TweenId, std::vector<detail::TweenCore*>, TweenIdHash> byId_;
  FrameHook hook_;  // last: leaves the frame before the tweens go
};

}  // namespace engine::tween
