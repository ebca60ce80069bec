#include "feedback/animation_controller.h"

namespace vantrel {

void AnimationController::SetAnim(std::string_view parameter, bool state) {
  if (engine::Animator* anim = _anim.Get()) anim->SetBool(parameter, state);
}

void AnimationController::SetAnim(std::string_view parameter, int no) {
  if (engine::Animator* anim = _anim.Get()) anim->SetInteger(parameter, no);
}

void AnimationController::SetAnim(std::string_view parameter, float no) {
  if (engine::Animator* anim = _anim.Get()) anim->SetFloat(parameter, no);
}

void AnimationController::SetAnim(std::string_view parameter) {
  if (engine::Animator* anim = _anim.Get()) anim->SetTrigger(parameter);
}

void AnimationController::ResetAnim(std::string_view parameter) {
  if (engine::Animator* anim = _anim.Get()) anim->ResetTrigger(parameter);
}

engine::AnimatorStateInfo AnimationController::GetStateInfo(int v) const {
  const engine::Animator* anim = _anim.Get();
  return anim ? anim->GetCurrentAnimatorStateInfo(v) : engine::AnimatorStateInfo{};
}

}  // namespace vantrel
