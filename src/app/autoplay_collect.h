#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <optional>
#include <vector>

#include "app/autoplay_targeting.h"
#include "app/autoplay_view.h"
#include "platform/runtime/handle.h"

namespace engine {
class Runtime;
}

namespace vantrel {
class FieldLayout;
}

namespace app {

// The bot's hands in the collect phase: once a frame it steers the hole with the gamepad stick
// toward the best group of objects that fits it (autoplay_targeting.h), and leaves a group alone
// for a while once the hole has sat on it without swallowing anything (an object balancing on
// the rim). At a pace below 1 it steers as a slower player: the hole moves at that share of the
// speed the bot would give it.
class CollectPlayer {
 public:
  explicit CollectPlayer(engine::Runtime& runtime, float pace = 1.0f)
      : runtime_(&runtime), pace_(pace) {}

  // A new level: nothing known of its field yet.
  void Reset();
  // Once a frame while the hole steers.
  void Step();
  // The stick back to the middle (the phase is over).
  void Release() { Stick(glm::vec2(0.0f)); }
  // What the level's collect phase left, looked at as it ends: whether objects the hole could
  // not swallow were left on the field (too large for it, or resting on its rim).
  bool LeftObjectsTooLarge() const;

 private:
  // Pushes the stick toward direction (length at most 1: the share of the hole's top speed),
  // slowed by the pace.
  void Steer(glm::vec2 direction);
  void Stick(glm::vec2 direction);

  engine::Runtime* runtime_;
  float pace_;
  int rimStalls_ = 0;  // groups left alone in this level with nothing more dropping
  std::int64_t frames_ = 0;
  engine::Handle<const vantrel::FieldLayout> field_;  // looked up once per level
  std::vector<WatchedObstacle> obstacles_;            // likewise
  std::optional<SteerTarget> target_;
  glm::vec2 stick_{0.0f};
  double onTargetSince_ = -1.0;
  int swallowedOnArrival_ = 0;
  std::map<std::int64_t, double> bannedUntil_;
};

}  // namespace app
