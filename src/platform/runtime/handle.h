#pragma once

#include <memory>

#include "platform/runtime/object.h"

namespace engine {

// A weak reference to a scene object or component. Once the target is destroyed the handle reads
// as empty (Get() returns nullptr); it never dangles.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) { Reset(target); }
  Handle(T& target) { Reset(&target); }

  template <class U>
  requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) { Reset(other.Get()); }

  void Reset(T* target = nullptr) {
    target_ = target;
    token_ = target ? std::weak_ptr<void>(static_cast<const Object*>(target)->lifeToken())
                    : std::weak_ptr<void>();
  }

  T* Get() const { return token_.expired() ? nullptr : target_; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Handle& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* target_ = nullptr;
  std::weak_ptr<void> token_;
};

}  // namespace engine
