/*
 * Moves one obstacle body from rest to falling and pulls it sideways towards the hole. Trigger
 * callbacks keep two flags, one per pull volume, and these decide both whether the attraction
 * listener is enabled and how fast the body is drawn. The root component handles the end of the
 * phase, disabling the body's component and shrinking the whole object with a tween.
 */
#include "collect/obstacle.h"

#include "collect/collect_names.h"
#include "platform/physics/physics_world.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene.h"
#include "platform/tween/shortcuts.h"
#include "platform/tween/tween_manager.h"

namespace vantrel {

void Obstacle::Awake() {
  constForce_->SetEnabled(false);
}

void Obstacle::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().layer() == kFallZoneLayer) {
    rb_->SetKinematic(false);
    constForce_->SetEnabled(true);
  }
  if (other.gameObject().CompareTag(kInvisibleMagnetTag)) isInHole_ = true;
  if (other.gameObject().CompareTag(kMagnetTag)) isAttracting_ = true;
  // Called after both flags are settled, so leaving one volume while still inside the other keeps
  // the listener enabled.
  ListenWhilePulled();
}

void Obstacle::OnTriggerExit(engine::Collider& other) {
  if (other.gameObject().layer() == kFallZoneLayer) {
    // The body stays under physics.
    constForce_->SetEnabled(false);
  }
  if (other.gameObject().CompareTag(kInvisibleMagnetTag)) isInHole_ = false;
  if (other.gameObject().CompareTag(kMagnetTag)) isAttracting_ = false;
  ListenWhilePulled();
}

void Obstacle::SetAttractionListener(engine::Component* listener) {
  attractionListener_ = listener;
  ListenWhilePulled();
}

void Obstacle::ListenWhilePulled() {
  // Also called when the listener is assigned, so a new one takes the current pull state at once
  // instead of waiting for the next trigger event.
  if (attractionListener_) attractionListener_->SetEnabled(isAttracting_ || isInHole_);
}

bool Obstacle::isOnTheField() const {
  return !counted_ && transform().position().y > kFallingBelow;
}

bool Obstacle::TakeCount() {
  if (counted_) return false;
  counted_ = true;
  return true;
}

void Obstacle::IgnoreColl(engine::Collider* coll) {
  engine::Collider* own = gameObject().GetComponentInChildren<engine::Collider>();
  if (coll && own) physics_->IgnoreCollision(*own, *coll, true);
}

void Obstacle::OnAttractToHole(glm::vec3 holePose) {
  float speed = 0.0f;
  // The magnet is tested first, so a body inside both volumes moves at 0.85, not 0.2.
  if (isAttracting_) {
    speed = kMagnetPullSpeed;
  } else if (isInHole_) {
    speed = kHolePullSpeed;
  } else {
    return;
  }
  const glm::vec3 offset = holePose - transform().position();
  const float length = glm::length(offset);
  // The offset is normalised with its height included, so a hole lower than the body weakens the
  // sideways pull: an offset of (3, -4, 0) gives dir.x 0.6 and a magnet speed of 0.51 along x. The
  // length check avoids dividing by zero when the two positions coincide.
  const glm::vec3 dir = length > 0.00001f ? offset / length : glm::vec3(0.0f);
  const glm::vec3 v = rb_->velocity();
  // The vertical velocity is kept so that the pull does not cancel a fall already under way.
  rb_->SetVelocity({dir.x * speed, v.y, dir.z * speed});
  // A resting body ignores a velocity; it is carried by the same pull instead.
  if (rb_->isKinematic()) {
    const float dt = runtime().time().deltaTime;
    transform().Translate({dir.x * speed * dt, 0.0f, dir.z * speed * dt});
  }
}

void Obstacle::OnTriggerDestructiveSurface() {
  if (engine::GameObject* root = gameObject().parent()) scene().Destroy(*root);
}

Obstacle* ObstacleOfCollider(const engine::Collider& collider) {
  engine::GameObject* parent = collider.gameObject().parent();
  return parent ? parent->GetComponent<Obstacle>() : nullptr;
}

void ObstacleParent::OnCompleteTime() {
  obstacle_->SetEnabled(false);
  const int id = transform().GetInstanceID();
  engine::tween::Scale(*tweens_, transform(), 0.0f, 0.1f)
      .SetId(id)
      // The tween goes with the root (OnDestroy), so the root is there when it completes.
      .OnComplete([root = &gameObject()] { root->SetActive(false); });
}

void ObstacleParent::IgnoreColl(engine::Collider* /*coll*/) {}

void ObstacleParent::OnDestroy() {
  tweens_->Kill(transform().GetInstanceID());
}

}  // namespace vantrel
