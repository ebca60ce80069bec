#pragma once

#include <memory>

namespace engine {

// Base of everything the scene owns (scene objects, transforms, components): a unique instance id
// and a life token that weak handles watch, so a handle never outlives what it points at.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  int GetInstanceID() const { return instanceId_; }
  const std::shared_ptr<void>& lifeToken() const { return lifeToken_; }

 private:
  int instanceId_;
  std::shared_ptr<void> lifeToken_;
};

}  // namespace engine
