#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/runtime/component.h"
#include "platform/runtime/handle.h"
#include "platform/runtime/transform.h"

namespace engine {

// A camera rig that the camera brain copies onto the main camera. Its object moves to the
// follow target plus the follow offset (in world axes), closing the gap with a damping time per
// axis; it faces the look-at target, or keeps its object's own rotation when there is none. The
// enabled camera with the highest priority is the live one.
class VirtualCamera : public Component {
 public:
  Transform* follow() const { return follow_.Get(); }
  void SetFollow(Transform* target) { follow_.Reset(target); }
  Transform* lookAt() const { return lookAt_.Get(); }
  void SetLookAt(Transform* target) { lookAt_.Reset(target); }

  const glm::vec3& followOffset() const { return followOffset_; }
  void SetFollowOffset(const glm::vec3& offset) { followOffset_ = offset; }
  // Seconds to close 99% of the gap on x, y and z; 0 follows at once.
  const glm::vec3& damping() const { return damping_; }
  void SetDamping(const glm::vec3& d) { damping_ = d; }
  float xDamping() const { return damping_.x; }
  float yDamping() const { return damping_.y; }
  float zDamping() const { return damping_.z; }
  void SetXDamping(float d) { damping_.x = d; }
  void SetYDamping(float d) { damping_.y = d; }
  void SetZDamping(float d) { damping_.z = d; }

  float fieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
  int priority() const { return priority_; }
  void SetPriority(int p) { priority_ = p; }

  // The next update jumps to the target with no damping.
  void Snap() { hasState_ = false; }
  // Moves the rig for a frame of dt game seconds (the brain calls it).
  void UpdateState(float dt);

  glm::vec3 position() const { return transform().position(); }
  glm::quat rotation() const { return transform().rotation(); }
  // Order in which cameras were enabled: among equal priorities the latest wins.
  std::int64_t activation() const { return activation_; }

 protected:
  void OnEnable() override;

 private:
  Handle<Transform> follow_;
  Handle<Transform> lookAt_;
  glm::vec3 followOffset_{0.0f, 10.0f, -10.0f};
  glm::vec3 damping_{1.0f};
  float fieldOfView_ = 60.0f;
  int priority_ = 10;
  bool hasState_ = false;
  std::int64_t activation_ = 0;
};

}  // namespace engine
