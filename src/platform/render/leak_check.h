#pragma once

// GCC says it builds with AddressSanitizer by a macro, clang by a feature test.
#if defined(__SANITIZE_ADDRESS__)
#define VANTREL_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VANTREL_LEAK_CHECK 1
#endif
#endif

#if defined(VANTREL_LEAK_CHECK)
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {

// Keeps the leak checker away from what the GL driver allocates while a context and its shaders
// are made: the driver keeps it for the whole process and frees it as it unloads, where the
// checker no longer sees it.
class DriverAllocations {
 public:
#if defined(VANTREL_LEAK_CHECK)
  DriverAllocations() {
    __lsan_disable();
  }
  ~DriverAllocations() {
    __lsan_enable();
  }
#else
  DriverAllocations() {}
  ~DriverAllocations() {}
#endif
  DriverAllocations(const DriverAllocations&) = delete;
  DriverAllocations& operator=(const DriverAllocations&) = delete;
};

}  // namespace engine
