#pragma once

#include <glm/glm.hpp>

#include "platform/physics/collider.h"
#include "platform/physics/constant_force.h"
#include "platform/physics/rigidbody.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"

namespace engine {
class PhysicsWorld;
namespace tween {
class TweenManager;
}
}  // namespace engine

namespace vantrel {

class ObstacleAsset;

// The body of one obstacle: it rests (kinematic) until it enters the hole's fall zone, then
// physics drops it through the opening, pushed down by its constant force while inside the
// zone and pulled towards the hole while it is inside the hole's pull volume or the magnet's.
class Obstacle : public engine::Component {
 public:
  // rb and constForce are the body's own, on its object.
  Obstacle(engine::PhysicsWorld& physics, ObstacleAsset* kind, engine::Rigidbody& rb,
           engine::ConstantForce& constForce)
      : obstacleAsset(kind), physics_(&physics), rb_(&rb), constForce_(&constForce) {}

  ObstacleAsset* obstacleAsset;  // the obstacle's kind

  // Response to the ignore-collision channel: the body's first collider ignores coll.
  void IgnoreColl(engine::Collider* coll);
  // Response to the attraction channel, each frame: the pull towards holePose, if any.
  void OnAttractToHole(glm::vec3 holePose);
  // Landed on the destructive surface: the whole obstacle goes.
  void OnTriggerDestructiveSurface();

  // The listener of the attraction channel on this body: enabled only while the body is inside
  // a pull volume, since outside them the attraction does nothing. A body built without the
  // channels' wiring has none.
  void SetAttractionListener(engine::Component* listener);

  bool isAttracting() const { return isAttracting_; }
  bool isInHole() const { return isInHole_; }

  // The score trigger counts an obstacle once: true the first time it asks, false ever after.
  // A body can reach the trigger again (it bounces back up through it, the end of the phase
  // shrinks its root and draws it back up, a second collider of it or a second trigger volume
  // touches), and the level must not count more objects than it holds.
  bool TakeCount();
  bool isCounted() const { return counted_; }
  // Not swallowed yet, nor falling through the opening (the camera frame and the edge markers
  // look for what is left on the field).
  bool isOnTheField() const;
  static constexpr float kFallingBelow = -0.3f;

  // The horizontal speeds of the pull: inside the magnet's volume, and only inside the hole's.
  static constexpr float kMagnetPullSpeed = 0.85f;
  static constexpr float kHolePullSpeed = 0.2f;

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 protected:
  void Awake() override;

 private:
  void ListenWhilePulled();

  engine::PhysicsWorld* physics_;
  engine::Rigidbody* rb_;
  engine::ConstantForce* constForce_;
  bool isAttracting_ = false;
  bool isInHole_ = false;
  bool counted_ = false;
  engine::Component* attractionListener_ = nullptr;  // a component of the body's object
};

// The obstacle a collider belongs to: the Obstacle on the collider's parent object, if any (the
// score trigger and the destructive surface find obstacles this way).
Obstacle* ObstacleOfCollider(const engine::Collider& collider);

// The root of one obstacle. At the end of the collect phase it shrinks the obstacle away.
class ObstacleParent : public engine::Component {
 public:
  ObstacleParent(engine::tween::TweenManager& tweens, Obstacle& obstacle)
      : tweens_(&tweens), obstacle_(&obstacle) {}

  // Response to the end-of-collection channel: the body stops reacting, the root shrinks to
  // nothing in 0.1 s and is hidden.
  void OnCompleteTime();
  // The same shape as Obstacle::IgnoreColl; the body does the work.
  void IgnoreColl(engine::Collider* coll);

 protected:
  void OnDestroy() override;

 private:
  engine::tween::TweenManager* tweens_;
  Obstacle* obstacle_;  // on the body, a child of this root: destroyed with it
};

}  // namespace vantrel
