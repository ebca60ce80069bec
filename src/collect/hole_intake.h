#pragma once

#include <vector>

#include "platform/physics/collider.h"
#include "platform/runtime/component.h"
#include "platform/runtime/handle.h"

namespace vantrel {

class HoleController;

// Draws what drops through the hole's opening along with it. A falling body that fits the
// opening and whose centre has come over it moves with the hole, and towards the opening's
// middle, until it is all below the ground (or out of the hand-over volume): the rim that
// trails a moving hole never catches it half-way down, one that only just came over the edge is
// not flung off it again, and a packed group drops as the hole passes. What does not fit is left
// to physics, so it rests on the rim. On the hole's object: it hears the hole's hand-over volume.
class HoleIntake : public engine::Component {
 public:
  struct Tuning {
    float drawIn = 0.0f;     // how fast a body closes the gap to where it is drawn, per second
    float longReach = 0.0f;  // a long body's near end is drawn this far out, over the radius
  };
  HoleIntake(HoleController& controller, Tuning tuning);

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 protected:
  void FixedUpdate() override;

 private:
  struct Inside {
    // An obstacle's collider: the destructive surface may destroy it while it is inside.
    engine::Handle<engine::Collider> collider;
    bool carried = false;  // its centre has come over the opening: carried until it is down
  };
  // Moves the body with the hole if it is falling in; false when it is done with.
  bool Carry(Inside& inside, const glm::vec3& centre, float radius, float scale);

  HoleController* controller_;
  Tuning tuning_;
  std::vector<Inside> inside_;
};

}  // namespace vantrel
