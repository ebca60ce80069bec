#include "collect/obstacle.h"

#include "platform/physics/physics_world.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene.h"
#include "platform/tween/shortcuts.h"
#include "platform/tween/tween_manager.h"

namespace VANTREL {

void Obstacle::IgnoreColl(engine::Collider* coll) {
  auto* physics = engine::PhysicsWorld::Of(runtime());
  engine::Collider* own = gameObject().GetComponentInChildren<engine::Collider>();
  if (physics && coll && own) physics->IgnoreCollision(*own, *coll, true);
}

void Obstacle::OnAttractToHole(glm::vec3 holePose) {
  float speed = 0.0f;
  if (_isAttracting) {
    speed = kMagnetPullSpeed;
  } else if (_isInHole) {
    speed = kHolePullSpeed;
  } else {
    return;
  }
  engine::Rigidbody* rb = _rb.Get();
  if (!rb) return;
  const glm::vec3 offset = holePose - transform().position();
  const float length = glm::length(offset);
  const glm::vec3 dir = length > 0.00001f ? offset / length : glm::vec3(0.0f);
  const glm::vec3 v = rb->velocity();
  rb->SetVelocity({dir.x * speed, v.y, dir.z * speed});
  // A resting body ignores a velocity; it is carried by the same pull instead.
  if (rb->isKinematic()) {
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
  if (Obstacle* obstacle = _obstacle.Get()) obstacle->SetEnabled(false);
  auto* tweens = engine::tween::TweenManager::Of(runtime());
  if (!tweens) {
    gameObject().SetActive(false);
    return;
  }
  const int id = transform().GetInstanceID();
  engine::tween::Scale(*tweens, transform(), 0.0f, 0.1f)
      .SetId(id)
      .OnComplete([root = engine::Handle<engine::GameObject>(gameObject())] {
        if (root) root->SetActive(false);
      });
}

void ObstacleParent::IgnoreColl(engine::Collider* /*coll*/) {}

void ObstacleParent::OnDestroy() {
  if (auto* tweens = engine::tween::TweenManager::Of(runtime())) {
    tweens->Kill(transform().GetInstanceID());
  }
}

}  // namespace VANTREL
