#pragma once

#include <string_view>

namespace vantrel {

// Names of animation state-machine parameters, for callers that use them.
struct AnimationParams {
  static constexpr std::string_view Fight = "Fight";
  static constexpr std::string_view Win = "Win";
  static constexpr std::string_view Idle = "Idle";
  static constexpr std::string_view Die = "Die";
  static constexpr std::string_view Run = "Run";
};

}  // namespace vantrel
