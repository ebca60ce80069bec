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

  // Keeps the followed point inside an area of the x-z plane before the offset is added (a
  // confiner): the camera stops at the area's edges while its target goes on. Each axis whose
  // minimum is above its maximum holds the middle of the two.
  void SetFollowArea(const glm::vec2& min, const glm::vec2& max);
  void ClearFollowArea() { hasArea_ = false; }
  bool hasFollowArea() const { return hasArea_; }
  // The point the camera follows now: the target, kept inside the area if there is one.
  glm::vec3 FollowedPoint() const;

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
  bool hasArea_ = false;
  glm::vec2 areaMin_{0.0f};
  glm::vec2 areaMax_{0.0f};
  std::int64_t activation_ = 0;
};

}  // namespace engine
