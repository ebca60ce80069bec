#pragma once

#include <string_view>

#include "platform/animation/animator.h"
#include "platform/runtime/component.h"

namespace vantrel {

// A thin front for an object's animation state machine, for scene bindings.
class AnimationController : public engine::Component {
 public:
  // anim: the state machine it drives, on the same object or a child of it.
  explicit AnimationController(engine::Animator& anim) : anim_(&anim) {}

  void SetAnim(std::string_view parameter, bool state);
  void SetAnim(std::string_view parameter, int no);
  void SetAnim(std::string_view parameter, float no);
  void SetAnim(std::string_view parameter);  // the trigger
  void ResetAnim(std::string_view parameter);
  engine::AnimatorStateInfo GetStateInfo(int v) const;

 private:
  engine::Animator* anim_;
};

}  // namespace vantrel
