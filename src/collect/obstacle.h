#pragma once

#include <glm/glm.hpp>

#include "collect/collect_names.h"
#include "platform/physics/collider.h"
#include "platform/physics/constant_force.h"
#include "platform/physics/rigidbody.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/handle.h"

namespace VANTREL {

class Obstacle_SO;

// The body of one obstacle: it rests (kinematic) until it enters the hole's fall zone, then
// physics drops it through the opening, pushed down by its constant force while inside the
// zone and pulled towards the hole while it is inside the hole's pull volume or the magnet's.
class Obstacle : public engine::Component {
 public:
  explicit Obstacle(VANTREL::Obstacle_SO* kind = nullptr, engine::Rigidbody* rb = nullptr,
                    engine::ConstantForce* constForce = nullptr)
      : Obstacle_SO(kind), _rb(rb), _constForce(constForce) {}

  VANTREL::Obstacle_SO* Obstacle_SO;  // the obstacle's kind

  // Response to the ignore-collision channel: the body's first collider ignores coll.
  void IgnoreColl(engine::Collider* coll);
  // Response to the attraction channel, each frame: the pull towards holePose, if any.
  void OnAttractToHole(glm::vec3 holePose);
  // Landed on the destructive surface: the whole obstacle goes.
  void OnTriggerDestructiveSurface();

  // The listener of the attraction channel on this body: enabled only while the body is inside
  // a pull volume, since outside them the attraction does nothing.
  void SetAttractionListener(engine::Component* listener) {
    attractionListener_.Reset(listener);
    ListenWhilePulled();
  }

  bool isAttracting() const { return _isAttracting; }
  bool isInHole() const { return _isInHole; }

  // The horizontal speeds of the pull: inside the magnet's volume, and only inside the hole's.
  static constexpr float kMagnetPullSpeed = 0.85f;
  static constexpr float kHolePullSpeed = 0.2f;

 protected:
  // The lifecycle and contact calls are defined here, so the game core, which counts a level's
  // obstacles, finds the class without linking the collect phase.
  void Awake() override {
    if (engine::ConstantForce* force = _constForce.Get()) force->SetEnabled(false);
  }

 public:
  void OnTriggerEnter(engine::Collider& other) override {
    if (other.gameObject().layer() == kFallZoneLayer) {
      if (engine::Rigidbody* rb = _rb.Get()) rb->SetKinematic(false);
      if (engine::ConstantForce* force = _constForce.Get()) force->SetEnabled(true);
    }
    if (other.gameObject().CompareTag(kInvisibleMagnetTag)) _isInHole = true;
    if (other.gameObject().CompareTag(kMagnetTag)) _isAttracting = true;
    ListenWhilePulled();
  }
  void OnTriggerExit(engine::Collider& other) override {
    if (other.gameObject().layer() == kFallZoneLayer) {
      // The body stays under physics.
      if (engine::ConstantForce* force = _constForce.Get()) force->SetEnabled(false);
    }
    if (other.gameObject().CompareTag(kInvisibleMagnetTag)) _isInHole = false;
    if (other.gameObject().CompareTag(kMagnetTag)) _isAttracting = false;
    ListenWhilePulled();
  }

 private:
  void ListenWhilePulled() {
    if (engine::Component* listener = attractionListener_.Get()) {
      listener->SetEnabled(_isAttracting || _isInHole);
    }
  }

  engine::Handle<engine::Rigidbody> _rb;
  engine::Handle<engine::ConstantForce> _constForce;
  bool _isAttracting = false;
  bool _isInHole = false;
  engine::Handle<engine::Component> attractionListener_;
};

// The obstacle a collider belongs to: the Obstacle on the collider's parent object, if any (the
// score trigger and the destructive surface find obstacles this way).
Obstacle* ObstacleOfCollider(const engine::Collider& collider);

// The root of one obstacle. At the end of the collect phase it shrinks the obstacle away.
class ObstacleParent : public engine::Component {
 public:
  explicit ObstacleParent(Obstacle* obstacle = nullptr) : _obstacle(obstacle) {}

  // Response to the end-of-collection channel: the body stops reacting, the root shrinks to
  // nothing in 0.1 s and is hidden.
  void OnCompleteTime();
  // The same shape as Obstacle::IgnoreColl; the body does the work.
  void IgnoreColl(engine::Collider* coll);

 protected:
  void OnDestroy() override;

 private:
  engine::Handle<Obstacle> _obstacle;
};

}  // namespace VANTREL
