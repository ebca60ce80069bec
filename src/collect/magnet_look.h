#pragma once

#include <memory>

#include "platform/runtime/component.h"
#include "platform/runtime/handle.h"

namespace engine {
class Material;
class ParticleSystem;
class SphereCollider;
}  // namespace engine

namespace vantrel {

// The magnet's reach on the ground while it is on: a soft disc with a bright edge that follows
// the magnet volume's radius and pulses gently, and the pull's particles drawn in from its edge.
class MagnetLook : public engine::Component {
 public:
  // reach: the object carrying the disc and the edge, scaled to the volume's radius.
  MagnetLook(engine::SphereCollider& volume, engine::Transform& reach,
             std::shared_ptr<engine::Material> fill, std::shared_ptr<engine::Material> edge,
             engine::ParticleSystem& particles);

 protected:
  void LateUpdate() override;

 private:
  engine::SphereCollider* volume_;
  engine::Transform* reach_;
  engine::ParticleSystem* particles_;  // drawn in from the edge
  std::shared_ptr<engine::Material> fill_;
  std::shared_ptr<engine::Material> edge_;
  float fillAlpha_;
  float edgeAlpha_;
};

}  // namespace vantrel
