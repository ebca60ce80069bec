#include "feedback/animation_controller.h"

namespace vantrel {

void AnimationController::SetAnim(std::string_view parameter, bool state) {
  if (engine::Animator* animator = anim.Get()) animator->SetBool(parameter, state);
}

void AnimationController::SetAnim(std::string_view parameter, int no) {
  if (engine::Animator* animator = anim.Get()) animator->SetInteger(parameter, no);
}

void AnimationController::SetAnim(std::string_view parameter, float no) {
  if (engine::Animator* animator = anim.Get()) animator->SetFloat(parameter, no);
}

void AnimationController::SetAnim(std::string_view parameter) {
  if (engine::Animator* animator = anim.Get()) animator->SetTrigger(parameter);
}

void AnimationController::ResetAnim(std::string_view parameter) {
  if (engine::Animator* animator = anim.Get()) animator->ResetTrigger(parameter);
}

engine::AnimatorStateInfo AnimationController::GetStateInfo(int v) const {
  const engine::Animator* animator = anim.Get();
  return animator ? animator->GetCurrentAnimatorStateInfo(v) : engine::AnimatorStateInfo{};
}

}  // namespace vantrel
