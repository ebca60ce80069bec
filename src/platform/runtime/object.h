#pragma once

#include <memory>

namespace engine {

// Base of everything the scene owns (scene objects, transforms, components): an instance id,
// unique within its runtime and given when it joins the scene (0 until then), and a life token
// that weak handles watch, so a handle never outlives what it points at. Each runtime numbers its
// own objects from 1, so a run's ids (and what is seeded from them) do not depend on other runs.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  int GetInstanceID() const { return instanceId_; }
  const std::shared_ptr<void>& lifeToken() const { return lifeToken_; }

 private:
  friend class GameObject;

  int instanceId_ = 0;
  std::shared_ptr<void> lifeToken_;
};

}  // namespace engine
