#pragma once

#include <string_view>

namespace vantrel {

// Names of animation state-machine parameters, for callers that use them.
struct AnimationParams {
  static constexpr std::string_view kFight = "Fight";
  static constexpr std::string_view kWin = "Win";
  static constexpr std::string_view kIdle = "Idle";
  static constexpr std::string_view kDie = "Die";
  static constexpr std::string_view kRun = "Run";
};

}  // namespace vantrel
