#include "platform/runtime/routine.h"

#include <exception>

#include "platform/runtime/log.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    log::Error("routine ended by an exception: {}", e.what());
  } catch (...) {
    log::Error("routine ended by an unknown exception");
  }
}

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
