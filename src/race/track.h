#pragma once

#include "platform/runtime/component.h"

namespace engine {
class Transform;
}

namespace vantrel {

// The race track: a straight run along z whose end point is where every car races to.
class Track : public engine::Component {
 public:
  explicit Track(engine::Transform& endPoint) : endPoint_(&endPoint) {}

  // The world z of the race end.
  float GetEndZPos() const;

 private:
  engine::Transform* endPoint_;  // a child of the track
};

// The finish volume: hands out places in the order the cars enter it. A new track's counter
// starts at 0, so the first car in is first.
class FinishTrigger : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override;

  int rank() const { return rank_; }

 private:
  int rank_ = 0;
};

}  // namespace vantrel
