#pragma once

#include <string_view>

#include "platform/runtime/runtime.h"

namespace engine {

// The analytics service, run locally: each named design event is traced as
// {"ev":"analytics","name":...}.
class Analytics {
 public:
  explicit Analytics(Runtime& runtime) : runtime_(&runtime) {}

  void DesignEvent(std::string_view name);

 private:
  Runtime* runtime_;
};

}  // namespace engine
