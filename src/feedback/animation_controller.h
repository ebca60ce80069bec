#pragma once

#include <string_view>

#include "platform/animation/animator.h"
#include "platform/runtime/component.h"
#include "platform/runtime/handle.h"

namespace vantrel {

// A thin front for an object's animation state machine, for scene bindings.
class AnimationController : public engine::Component {
 public:
  engine::Handle<engine::Animator> anim;  // editor-set

  void SetAnim(std::string_view parameter, bool state);
  void SetAnim(std::string_view parameter, int no);
  void SetAnim(std::string_view parameter, float no);
  void SetAnim(std::string_view parameter);  // the trigger
  void ResetAnim(std::string_view parameter);
  engine::AnimatorStateInfo GetStateInfo(int v) const;
};

}  // namespace vantrel
