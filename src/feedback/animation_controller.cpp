/*
 * Forwards parameter writes and state queries to the Animator, held by plain pointer, so it must
 * outlive this component. The argument's type picks the SetAnim overload: true sets a bool, 1 an
 * integer, 1.0f a float.
 */
#include "feedback/animation_controller.h"

namespace vantrel {

void AnimationController::SetAnim(std::string_view parameter, bool state) {
  anim_->SetBool(parameter, state);
}

void AnimationController::SetAnim(std::string_view parameter, int no) {
  anim_->SetInteger(parameter, no);
}

void AnimationController::SetAnim(std::string_view parameter, float no) {
  anim_->SetFloat(parameter, no);
}

void AnimationController::SetAnim(std::string_view parameter) {
  anim_->SetTrigger(parameter);
}

void AnimationController::ResetAnim(std::string_view parameter) {
  anim_->ResetTrigger(parameter);
}

engine::AnimatorStateInfo AnimationController::GetStateInfo(int v) const {
  return anim_->GetCurrentAnimatorStateInfo(v);
}

}  // namespace vantrel
