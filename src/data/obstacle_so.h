#pragma once

#include <string>

namespace VANTREL {

// One kind of obstacle: its base value, its entry in the level's tally and what is fired into
// the car for it. Shared for the whole run.
class Obstacle_SO {
 public:
  std::string name;
  std::string Sprite;            // the kind's picture
  int Index = 0;                 // entry in the level tally, one per kind
  std::string ProjectilePrefab;  // template fired into the car
  float Value = 0.0f;            // base value of one object

  // The car-power multiplier times Value: what the hole scores and the tally is worth.
  float GetCalculatedValue() const;
};

}  // namespace VANTREL
