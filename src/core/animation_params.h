#pragma once

namespace VANTREL {

// Names of animation parameters shared by the animated characters.
struct AnimationParams {
  static constexpr const char* Fight = "Fight";
  static constexpr const char* Win = "Win";
  static constexpr const char* Idle = "Idle";
  static constexpr const char* Die = "Die";
  static constexpr const char* Run = "Run";
};

}  // namespace VANTREL
