#include "platform/tween/tween_manager.h"

#include <algorithm>

namespace engine::tween {

// Marks a stretch in which tween code runs; when the outermost one ends the lists are tidied.
class TweenManager::BusyScope {
 public:
  explicit BusyScope(TweenManager& manager) : manager_(manager) { ++manager_.busy_; }
  ~BusyScope() {
    if (--manager_.busy_ == 0) manager_.Settle();
  }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  TweenManager& manager_;
};

TweenManager::TweenManager(Runtime& runtime) : runtime_(&runtime) {
  runtime.SetService<TweenManager>(this);
  hook_ = runtime.AddHook(Stage::Tweens, [this] {
    const Time& time = runtime_->time();
    Update(time.deltaTime, time.unscaledDeltaTime);
  });
}

TweenManager::~TweenManager() {
  for (const auto* list : {&active_, &pending_}) {
    for (const auto& core : *list) core->owner = nullptr;
  }
  if (runtime_->GetService<TweenManager>() == this) runtime_->SetService<TweenManager>(nullptr);
}

Tween TweenManager::DelayedCall(float delay, std::function<void()> callback) {
  auto core = std::make_shared<detail::TweenCore>();
  core->duration = delay;
  core->ease = Ease::Linear;
  core->onComplete = std::move(callback);
  return Add(std::move(core));
}

Sequence TweenManager::CreateSequence() {
  auto core = std::make_shared<detail::SequenceCore>();
  Sequence handle(core);
  Add(std::move(core));
  return handle;
}

Tween TweenManager::Add(std::shared_ptr<detail::TweenCore> core) {
  Tween handle{std::weak_ptr<detail::TweenCore>(core)};
  core->owner = this;
  core->serial = nextSerial_++;
  Index(*core);
  if (busy_ > 0) {
    pending_.push_back(std::move(core));
  } else {
    // Kills between frames leave ended tweens behind; drop them before they pile up.
    if (ManyEnded()) Settle();
    active_.push_back(std::move(core));
  }
  return handle;
}

template <class Match>
int TweenManager::KillWhere(Match match, bool complete) {
  BusyScope busy(*this);
  int count = 0;
  // Only the tweens that exist now: a completion that starts a replacement keeps it.
  const std::size_t sizes[] = {active_.size(), pending_.size()};
  for (int l = 0; l < 2; ++l) {
    auto& list = l == 0 ? active_ : pending_;
    for (std::size_t i = 0; i < sizes[l]; ++i) {
      detail::TweenCore* core = list[i].get();
      if (core->finished() || core->nested() || !match(*core)) continue;
      core->Kill(complete);
      ++count;
    }
  }
  endedSinceCompaction_ += count;
  return count;
}

int TweenManager::Kill(const TweenId& id, bool complete) {
  if (id.empty()) return 0;
  auto it = byId_.find(id);
  if (it == byId_.end()) return 0;
  // Entries leave the index only when the lists are tidied, after this: the list stays.
  std::vector<detail::TweenCore*>& named = it->second;
  BusyScope busy(*this);
  // The tweens that exist now (a completion that starts a replacement keeps it) and have the id
  // when their turn comes, in the order they were given, like a walk over the lists would find
  // them. Callbacks may rename or start tweens meanwhile, so the next one is looked up afresh.
  const std::uint64_t existing = nextSerial_;
  std::uint64_t after = 0;
  int count = 0;
  for (;;) {
    const auto next = std::upper_bound(
        named.begin(), named.end(), after,
        [](std::uint64_t serial, const detail::TweenCore* c) { return serial < c->serial; });
    if (next == named.end() || (*next)->serial >= existing) break;
    detail::TweenCore* core = *next;
    after = core->serial;
    if (core->nested()) continue;
    if (!core->finished()) {
      core->Kill(complete);
      ++count;
    }
    // Ended for good (only a sequence's children play again): no kill needs to find it.
    if (core->finished()) Unindex(*core);
  }
  endedSinceCompaction_ += count;
  return count;
}

int TweenManager::KillTarget(const Object& target, bool complete) {
  return KillWhere(
      [&](const detail::TweenCore& c) { return c.hasTarget && c.target.Get() == &target; },
      complete);
}

int TweenManager::KillAll(bool complete) {
  return KillWhere([](const detail::TweenCore&) { return true; }, complete);
}

bool TweenManager::IsTweening(const TweenId& id) const {
  if (id.empty()) return false;
  auto it = byId_.find(id);
  if (it == byId_.end()) return false;
  for (const detail::TweenCore* core : it->second) {
    if (!core->finished() && !core->nested()) return true;
  }
  return false;
}

int TweenManager::ActiveCount() const {
  int count = 0;
  for (const auto* list : {&active_, &pending_}) {
    for (const auto& core : *list) count += !core->finished() && !core->nested();
  }
  return count;
}

void TweenManager::Update(float scaledDeltaTime, float unscaledDeltaTime) {
  BusyScope busy(*this);
  sweepDue_ = true;  // the pass visits every tween anyway
  const std::size_t n = active_.size();
  for (std::size_t i = 0; i < n; ++i) {
    detail::TweenCore* core = active_[i].get();
    if (core->finished() || core->nested() || core->paused) continue;
    const float dt = core->realTime ? unscaledDeltaTime : scaledDeltaTime;
    if (dt > 0.0f) core->Advance(dt);
  }
}

void TweenManager::Settle() {
  // Dropping ended tweens destroys their callbacks, whose captures may in turn add or kill
  // tweens: count as busy so that nothing re-enters, and join what was added until now.
  ++busy_;
  {
    // After a kill the ended tweens wait for the next update or for enough of them to gather:
    // a kill then costs what it kills, not a pass over every live tween.
    if (sweepDue_ || ManyEnded()) {
      std::erase_if(active_, [this](const auto& core) {
        const bool leaves = core->finished() || core->nested();
        if (leaves) Release(*core);
        return leaves;
      });
      endedSinceCompaction_ = 0;
      sweepDue_ = false;
      // Ids come and go with the objects they name: forget those no tween has any more once
      // they are many (kept a while, an id used again costs no allocation).
      if (emptyIds_ > 64 && emptyIds_ * 2 > byId_.size()) {
        std::erase_if(byId_, [](const auto& entry) { return entry.second.empty(); });
        emptyIds_ = 0;
      }
    }
    auto joining = std::move(pending_);
    pending_.clear();
    for (auto& core : joining) {
      if (!core->finished() && !core->nested()) {
        active_.push_back(std::move(core));
      } else {
        Release(*core);
      }
    }
  }
  --busy_;
}

void TweenManager::Rename(detail::TweenCore& core, TweenId id) {
  Unindex(core);
  core.id = std::move(id);
  Index(core);
}

void TweenManager::Index(detail::TweenCore& core) {
  if (core.id.empty()) return;
  auto [entry, made] = byId_.try_emplace(core.id);
  std::vector<detail::TweenCore*>& named = entry->second;
  if (!made && named.empty()) --emptyIds_;
  const auto at = std::upper_bound(
      named.begin(), named.end(), core.serial,
      [](std::uint64_t serial, const detail::TweenCore* c) { return serial < c->serial; });
  named.insert(at, &core);
}

void TweenManager::Unindex(detail::TweenCore& core) {
  if (core.id.empty()) return;
  auto it = byId_.find(core.id);
  if (it == byId_.end()) return;
  if (std::erase(it->second, &core) > 0 && it->second.empty()) ++emptyIds_;
}

void TweenManager::Release(detail::TweenCore& core) {
  Unindex(core);
  core.owner = nullptr;
}

}  // namespace engine::tween
