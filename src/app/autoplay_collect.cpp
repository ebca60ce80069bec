#include "app/autoplay_collect.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "collect/field_layout.h"
#include "collect/hole_parent.h"
#include "flow/level_manager.h"
#include "flow/managers.h"
#include "platform/input/input.h"
#include "platform/input/joystick_model.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene.h"

namespace app {

namespace {

// How often the bot looks again for the best group (frames).
constexpr std::int64_t kRethinkFrames = 6;
// A target the hole has sat on this long without swallowing anything is left alone for a while.
constexpr double kStuckSeconds = 2.0;
constexpr double kBanSeconds = 6.0;

}  // namespace

void CollectPlayer::Reset() {
  frames_ = 0;
  field_.Reset(nullptr);
  obstacles_.clear();
  target_.reset();
  bannedUntil_.clear();
  onTargetSince_ = -1.0;
  rimStalls_ = 0;
}

bool CollectPlayer::LeftObjectsTooLarge() const {
  const vantrel::HoleParent* hole = FindHole(*runtime_);
  if (!hole) return false;
  const std::vector<SeenObstacle> left = ViewObstacles(obstacles_);
  if (left.empty()) return false;
  if (rimStalls_ > 0) return true;
  const SeenHole seenHole = ViewHole(*hole, field_.Get());
  return std::ranges::any_of(left, [&](const SeenObstacle& o) { return !Fits(seenHole, o); });
}

void CollectPlayer::Step() {
  ++frames_;
  vantrel::HoleParent* hole = FindHole(*runtime_);
  const vantrel::LevelManager* levels = vantrel::Managers::levelManager(*runtime_);
  if (!hole || !levels) return;
  if (!field_) field_.Reset(FindField(*runtime_));
  if (obstacles_.empty()) obstacles_ = FindObstacles(*runtime_);
  const SeenHole seenHole = ViewHole(*hole, field_.Get());
  const double now = runtime_->time().time;

  if (!target_ || frames_ % kRethinkFrames == 0) {
    std::vector<SeenObstacle> obstacles = ViewObstacles(obstacles_);
    std::erase_if(obstacles, [&](const SeenObstacle& o) {
      auto banned = bannedUntil_.find(o.id);
      return banned != bannedUntil_.end() && banned->second > now;
    });
    target_ = ChooseTarget(seenHole, obstacles, target_);
  }
  if (!target_) {
    Stick(glm::vec2(0.0f));
    return;
  }

  const float distance = glm::distance(seenHole.position, target_->point);
  if (distance < 0.25f * seenHole.scale) {
    if (onTargetSince_ < 0.0) {
      onTargetSince_ = now;
      swallowedOnArrival_ = levels->totalGrabbedCount;
    } else if (levels->totalGrabbedCount != swallowedOnArrival_) {
      onTargetSince_ = now;  // still swallowing
      swallowedOnArrival_ = levels->totalGrabbedCount;
    } else if (now - onTargetSince_ > kStuckSeconds) {
      // Nothing drops here any more: leave what is left of this group for a while.
      ++rimStalls_;
      for (const SeenObstacle& o : ViewObstacles(obstacles_)) {
        if (glm::distance(o.position, target_->point) <= 1.5f * seenHole.scale) {
          bannedUntil_[o.id] = now + kBanSeconds;
        }
      }
      target_.reset();
      onTargetSince_ = -1.0;
      return;
    }
  } else {
    onTargetSince_ = -1.0;
  }
  Steer(StickToward(seenHole, target_->point));
}

void CollectPlayer::Steer(glm::vec2 direction) {
  engine::Input* input = runtime_->GetService<engine::Input>();
  if (pace_ >= 1.0f || !input) {
    Stick(direction);
    return;
  }
  // The game reads the stick past its dead zone: the push that gives pace times the speed.
  const float deadZone = input->gamepadDeadZone;
  const float speed = glm::length(engine::ApplyDeadZone(direction, deadZone)) * pace_;
  const float length = glm::length(direction);
  if (speed <= 0.0f || length <= 0.0f) {
    Stick(glm::vec2(0.0f));
    return;
  }
  Stick(direction / length * (deadZone + speed * (1.0f - deadZone)));
}

void CollectPlayer::Stick(glm::vec2 direction) {
  if (direction == stick_) return;  // the input layer keeps the stick where it was put
  if (engine::Input* input = runtime_->GetService<engine::Input>()) {
    input->Inject(engine::InputEvent::Stick(direction));
    stick_ = direction;
  }
}

}  // namespace app
