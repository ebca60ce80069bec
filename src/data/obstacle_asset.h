#pragma once

#include <string>

namespace vantrel {

// The car-power upgrade as the obstacle kinds see it: the factor on every base value.
class CarPower {
 public:
  virtual float GetPowerMultiplier() const = 0;

 protected:
  ~CarPower() = default;
};

// One kind of obstacle: its base value, its entry in the level's tally and what is fired into
// the car for it. Shared for the whole run.
class ObstacleAsset {
 public:
  std::string name;
  std::string sprite;            // the kind's picture
  int index = 0;                 // entry in the level tally, one per kind
  std::string projectilePrefab;  // template fired into the car
  float value = 0.0f;            // base value of one object

  // The run's car-power upgrade, bound once it exists; it must outlive the kind. A kind that no
  // car power multiplies (the content check) counts at its base value.
  const CarPower* carPower = nullptr;

  // The car-power multiplier times value: what the hole scores and the tally is worth.
  float GetCalculatedValue() const {
    return (carPower ? carPower->GetPowerMultiplier() : 1.0f) * value;
  }
};

}  // namespace vantrel
