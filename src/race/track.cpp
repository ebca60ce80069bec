#include "race/track.h"

#include "platform/physics/collider.h"
#include "platform/runtime/game_object.h"
#include "race/car.h"

namespace vantrel {

float Track::GetEndZPos() const {
  return endPoint_->position().z;
}

void FinishTrigger::OnTriggerEnter(engine::Collider& other) {
  Car* car = other.gameObject().GetComponent<Car>();
  if (!car) return;  // anything else crossing the line changes nothing
  // A car that comes back into the volume (a boost after its run-out) keeps its place: each car
  // is ranked once, so no place is beyond the cars of the race.
  if (car->rank() > 0) return;
  rank_ += 1;
  car->SetRank(rank_);
}

}  // namespace vantrel
