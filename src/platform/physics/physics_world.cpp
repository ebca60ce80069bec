/*
 * Ties a WorldImpl to a runtime and forwards the public physics calls to it. Construction
 * publishes the service, hooks the step into the FixedStep stage and registers the bodies and
 * colliders found in the scene; destruction withdraws the service.
 */
#include "platform/physics/physics_world.h"

#include "platform/physics/collider.h"
#include "platform/physics/detail/world_impl.h"
#include "platform/physics/rigidbody.h"

namespace engine {

PhysicsWorld::PhysicsWorld(Runtime& runtime)
    : runtime_(&runtime), impl_(std::make_unique<physics_detail::WorldImpl>(runtime)) {
  runtime.SetService<PhysicsWorld>(this);
  // The lambda captures this, which relies on the object staying at one address; the class cannot
  // be copied.
  hook_ = runtime.AddHook(Stage::FixedStep, [this] { impl_->Step(); });
  // Whatever is already enabled in the scene joins now.
  for (Rigidbody* rb : runtime.scene().FindObjectsOfType<Rigidbody>()) impl_->Register(*rb);
  // Registering only queues records and Flush builds bodies first, so colliders find their bodies
  // whichever loop runs first.
  for (Collider* c : runtime.scene().FindObjectsOfType<Collider>()) impl_->Register(*c);
}

PhysicsWorld::~PhysicsWorld() {
  // Withdraws only its own entry, as another PhysicsWorld may have taken over the service since.
  if (runtime_->GetService<PhysicsWorld>() == this) runtime_->SetService<PhysicsWorld>(nullptr);
}

glm::vec3 PhysicsWorld::gravity() const {
  return impl_->gravity();
}
void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
  impl_->SetGravity(gravity);
}

void PhysicsWorld::SetLayerCollision(int layerA, int layerB, bool collide) {
  impl_->SetLayerCollision(layerA, layerB, collide);
}
bool PhysicsWorld::GetLayerCollision(int layerA, int layerB) const {
  // LayersCollide keeps only the low five bits, so without this check layer 32 would be answered
  // as layer 0.
  if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return false;
  return impl_->LayersCollide(layerA, layerB);
}

void PhysicsWorld::IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
  impl_->IgnoreCollision(a, b, ignore);
}
bool PhysicsWorld::IsIgnoringCollision(const Collider& a, const Collider& b) const {
  return impl_->IsIgnoring(a.GetInstanceID(), b.GetInstanceID());
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance, LayerMask layerMask,
                                                TriggerQuery triggers) {
  return impl_->Raycast(origin, direction, maxDistance, layerMask, triggers);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius,
                                                   LayerMask layerMask, TriggerQuery triggers) {
  return impl_->OverlapSphere(center, radius, layerMask, triggers);
}

void PhysicsWorld::Step() {
  // The same call the hook makes, so calling it directly adds a whole step, callbacks included, to
  // those the runtime runs.
  impl_->Step();
}
void PhysicsWorld::SyncTransforms() {
  impl_->SyncFromScene();
}
std::int64_t PhysicsWorld::stepCount() const {
  return impl_->stepCount();
}
int PhysicsWorld::awakeBodyCount() const {
  return impl_->AwakeBodyCount();
}

}  // namespace engine
