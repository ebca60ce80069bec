/*
 * Destroys the coroutine a Routine still holds; after Release or a move the handle is empty and
 * nothing is destroyed.
 */
#include "platform/runtime/routine.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

}  // namespace engine
